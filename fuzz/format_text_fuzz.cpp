// Text labels put a user or interface name into the skin's format.
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "metrics/format_text.h"
#include "base/utf8_text.h"

using namespace ostrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view rest = fuzz::AsText(data, size);
    const std::string_view format = fuzz::NextPiece(rest);
    const std::string_view value = rest;
    const std::string out = FormatText(format, value);
    if (IsValidUtf8(format) && IsValidUtf8(value)) fuzz::Require(IsValidUtf8(out));
    CheckTextFormat(format);
    return 0;
}
