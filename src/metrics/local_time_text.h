#pragma once
#include <string_view>

#include "platform/local_time.h"

namespace ostrel {

// "YYYY-MM-DD HH:MM:SS" (or with a 'T' between date and time) as a local
// time, its day of the week worked out and no milliseconds. 1, or 0 (`out`
// unchanged) for any other text or a day the calendar does not have.
int ReadLocalTimeText(std::string_view text, LocalTime& out);

}  // namespace ostrel
