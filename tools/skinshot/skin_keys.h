#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

// The section word a stored section name begins with ("Label" for
// "LABEL2#00000004"), or nothing for a section of no kind the monitor reads.
std::optional<std::string_view> SectionKindOf(std::string_view storedName);

// Whether the monitor reads `key` (any case) in a section of `kind`.
bool IsKnownKey(std::string_view kind, std::string_view key);

// The known key of `kind` that `key` is most likely a typo of: one or two
// letters away (one for short keys), ignoring case. Nothing when `key` is known
// or near none.
std::optional<std::string_view> LikelyMeantKey(std::string_view kind, std::string_view key);

// The kind word a section name of no kind most likely misspells at its start
// ("Lable2" is a Label): one letter away, ignoring case. Nothing when none is near.
std::optional<std::string_view> LikelyMeantKind(std::string_view writtenName);

}  // namespace ostrel
