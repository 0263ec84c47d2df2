// Number formats are written by skin authors: "{#.##}", "{000.0}", "{+#}".
#include <bit>
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "metrics/format_number.h"
#include "base/utf8_text.h"

using namespace ostrel;

namespace {

// Half the inputs give the raw bits of a double (NaN, infinities, denormals,
// huge values), the other half an ordinary value with a few decimals, as the
// samplers store them.
double TakeValue(std::string_view& text) {
    const uint8_t kind = fuzz::TakeRaw<uint8_t>(text);
    const uint64_t bits = fuzz::TakeRaw<uint64_t>(text);
    if (kind & 1) return std::bit_cast<double>(bits);
    return static_cast<double>(static_cast<int64_t>(bits)) / 1000.0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = fuzz::AsText(data, size);
    const double value = TakeValue(text);
    const std::string out = FormatNumber(text, value);
    // Only tokens grow the text, and each by at most the token limit.
    fuzz::Require(out.size() <= text.size() * (kNumberTextLimit + 1) + kNumberTextLimit);
    if (IsValidUtf8(text)) fuzz::Require(IsValidUtf8(out));
    CheckNumberFormat(text);
    UnitDivisor(static_cast<UnitCode>(fuzz::TakeRaw<uint8_t>(text) % 10));
    return 0;
}
