#pragma once
#include <string>
#include <string_view>

namespace ostrel {

// Conversion of legacy text into the program's UTF-8. Skins are often written on
// Japanese systems in Shift_JIS, so that is the one legacy encoding needed.
class TextCodec {
public:
    virtual ~TextCodec() = default;

    // Converts Shift_JIS (code page 932) bytes to UTF-8. Never fails: a byte sequence
    // that is not valid Shift_JIS becomes U+FFFD, so the result is always valid UTF-8.
    virtual std::string ShiftJisToUtf8(std::string_view bytes) const = 0;
};

}  // namespace ostrel
