#pragma once
#include <cstdint>

namespace ostrel {

// Wall-clock time in the user's time zone, field for field as the formats and
// the clock painter read it.
struct LocalTime {
    uint16_t year = 1601;
    uint16_t month = 1;      // 1..12
    uint16_t dayOfWeek = 0;  // 0 = Sunday .. 6 = Saturday
    uint16_t day = 1;        // 1..31
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;
    uint16_t milliseconds = 0;
};

}  // namespace ostrel
