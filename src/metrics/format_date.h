#pragma once
#include <string>
#include <string_view>

#include "platform/local_time.h"

namespace ostrel {

// Replaces the date and time tokens in braces ("{yyyy}", "{hh24}", "{wj}"...) by
// the fields of `time`; every other byte, and every brace that opens no known
// token, is copied as it stands. Tokens are matched case-sensitively.
std::string FormatDate(std::string_view format, const LocalTime& time);

// Load-time tests for labels that must hold exactly one token: 1 accepted, 0 not.
int CheckDateFormat(std::string_view format);
int CheckBatteryTimeFormat(std::string_view format);

}  // namespace ostrel
