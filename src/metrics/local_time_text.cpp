/*
 * Turns a fixed-width date and time text into a LocalTime. ReadLocalTimeText checks the layout,
 * reads each group with Digits and then checks the ranges. The record is written only after the
 * last check, so a rejected text leaves it untouched.
 */
#include "metrics/local_time_text.h"

#include <cstdint>

namespace ostrel {
namespace {

// The month indexes the table, so it must already be known to be 1 to 12. 1900 has no leap day,
// 2000 has one.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Sunday 0 to Saturday 6 of a Gregorian date.
int DayOfWeek(int year, int month, int day) {
    static constexpr int kOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, which puts the leap day last. 2024-02-29
    // gives 2023 + 505 - 20 + 5 + 3 + 29 = 2545, and 2545 % 7 is 4, a Thursday.
    if (month < 3) --year;
    return (year + year / 4 - year / 100 + year / 400 + kOffsets[month - 1] + day) % 7;
}

// The digits of text[start, start + count), or -1 when one is not a digit.
int Digits(std::string_view text, size_t start, size_t count) {
    int value = 0;
    for (size_t i = start; i < start + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

int ReadLocalTimeText(std::string_view text, LocalTime& out) {
    // The length test comes first and keeps the fixed positions here and in Digits within the
    // text.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' ||
        (text[10] != ' ' && text[10] != 'T') || text[13] != ':' || text[16] != ':') {
        return 0;
    }
    // A group with a non-digit becomes -1 and fails the range check below.
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 5, 2);
    const int day = Digits(text, 8, 2);
    const int hour = Digits(text, 11, 2);
    const int minute = Digits(text, 14, 2);
    const int second = Digits(text, 17, 2);
    // The local time record starts with the year 1601.
    if (year < 1601 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return 0;
    }
    out.year = static_cast<uint16_t>(year);
    out.month = static_cast<uint16_t>(month);
    out.day = static_cast<uint16_t>(day);
    out.dayOfWeek = static_cast<uint16_t>(DayOfWeek(year, month, day));
    out.hour = static_cast<uint16_t>(hour);
    out.minute = static_cast<uint16_t>(minute);
    out.second = static_cast<uint16_t>(second);
    out.milliseconds = 0;
    return 1;
}

}  // namespace ostrel
