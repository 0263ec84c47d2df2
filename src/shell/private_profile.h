#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace ostrel {

// The three calls the program makes on its private-profile (INI) settings file.
// Sections and keys are matched ignoring ASCII case; values are UTF-8 text.
class PrivateProfile {
public:
    virtual ~PrivateProfile() = default;

    // The value read as atoi reads it; defaultValue when the key is absent or empty.
    virtual int ReadInt(std::string_view section, std::string_view key, int defaultValue) const = 0;

    // The value, or defaultValue when the key is absent; either cut to at most
    // maxBytes bytes, never inside a character.
    virtual std::string ReadString(std::string_view section, std::string_view key,
                                   std::string_view defaultValue, std::size_t maxBytes) const = 0;

    // Sets the key, creating the section and the key when missing and leaving every
    // other line as it was. Returns 1, or 0 when the texts cannot form a line (line
    // breaks or NUL bytes, "=" in the key, "]" in the section, an empty name).
    virtual int WriteString(std::string_view section, std::string_view key,
                            std::string_view value) = 0;
};

}  // namespace ostrel
