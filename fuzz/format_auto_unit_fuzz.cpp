// The automatic unit picks K, M or G for a value of any size.
#include <bit>
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "metrics/format_number.h"
#include "base/utf8_text.h"

using namespace ostrel;

// Takes a kind byte and eight value bytes off the input, formats the value with the remaining text
// as the pattern, and checks the result's length and UTF-8 validity.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = fuzz::AsText(data, size);
    const uint8_t kind = fuzz::TakeRaw<uint8_t>(text);
    const uint64_t bits = fuzz::TakeRaw<uint64_t>(text);
    // The mask keeps the shift below 64, and the low six bits spread integers over many
    // magnitudes: 260 shifts by 4 and gives 16.
    const double value = (kind & 2) ? std::bit_cast<double>(bits)
                                    : static_cast<double>(bits >> (bits & 63));
    const AutoUnitScale scale = (kind & 1) ? AutoUnitScale::Rate : AutoUnitScale::Byte;
    const std::string out = FormatAutoUnit(scale, text, value);
    fuzz::Require(out.size() <= text.size() * (kNumberTextLimit + 1) + kNumberTextLimit);
    if (IsValidUtf8(text)) fuzz::Require(IsValidUtf8(out));
    return 0;
}
