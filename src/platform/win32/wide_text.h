#pragma once
#include <string>
#include <string_view>

namespace ostrel {

// The program keeps text in UTF-8; the wide Win32 calls take UTF-16. Invalid
// input never fails a conversion: it comes out as U+FFFD.
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

// A program path ('/' or '\\' between parts) as the file API takes it.
std::wstring WidePath(std::string_view utf8);

// The other way: a path the system gives, with '/' between its parts as the
// program's paths have them.
std::string ProgramPath(std::wstring_view wide);

}  // namespace ostrel
