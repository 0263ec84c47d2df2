// Date formats from skins, with clock fields of any value: battery times
// reuse the record with month 0 and hours past 23.
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "metrics/format_date.h"
#include "base/utf8_text.h"

using namespace ostrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = fuzz::AsText(data, size);
    LocalTime time;
    time.year = fuzz::TakeRaw<uint16_t>(text);
    time.month = fuzz::TakeRaw<uint16_t>(text);
    time.dayOfWeek = fuzz::TakeRaw<uint16_t>(text);
    time.day = fuzz::TakeRaw<uint16_t>(text);
    time.hour = fuzz::TakeRaw<uint16_t>(text);
    time.minute = fuzz::TakeRaw<uint16_t>(text);
    time.second = fuzz::TakeRaw<uint16_t>(text);
    time.milliseconds = fuzz::TakeRaw<uint16_t>(text);
    const std::string out = FormatDate(text, time);
    if (IsValidUtf8(text)) fuzz::Require(IsValidUtf8(out));
    CheckDateFormat(text);
    CheckBatteryTimeFormat(text);
    return 0;
}
