#pragma once
#include <span>
#include <string>
#include <vector>

namespace ostrel {

// Whether a buffer that ReadDirectoryChangesW filled (FILE_NOTIFY_INFORMATION
// records NextEntryOffset bytes apart, 0 ending the chain, each name in UTF-16
// without a terminating zero) names one of the files, compared as the file
// system compares names, without regard to case. A record that reaches past
// the buffer ends the walk.
bool NamesAnyOf(std::span<const unsigned char> buffer, const std::vector<std::wstring>& names);

// The same comparison on its own: equal names whatever their case.
bool SameFileName(std::wstring_view a, std::wstring_view b);

}  // namespace ostrel
