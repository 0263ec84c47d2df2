/*
 * Checks that ReadLocalTimeText turns date and time text of a fixed form into a LocalTime, and
 * leaves the year it was given untouched when it refuses the text.
 */
#include "metrics/local_time_text.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(ReadLocalTimeText, ReadsTheFieldsAndWorksOutTheWeekday) {
    const struct {
        const char* text;
        // Weekdays count from Sunday as 0: 2004-02-29 was a Sunday, and 2008-02-14 a Thursday,
        // hence 4.
        int year, month, day, weekday, hour, minute, second;
    } cases[] = {
        {"2008-02-14 09:05:03", 2008, 2, 14, 4, 9, 5, 3},
        {"2004-02-29T23:59:59", 2004, 2, 29, 0, 23, 59, 59},
        {"2000-01-01 00:00:00", 2000, 1, 1, 6, 0, 0, 0},
        {"1601-01-01 12:30:00", 1601, 1, 1, 1, 12, 30, 0},
        {"2026-12-31 18:00:00", 2026, 12, 31, 4, 18, 0, 0},
    };
    for (const auto& c : cases) {
        LocalTime t;
        // Set beforehand to show that reading resets it to 0, as the text holds no milliseconds.
        t.milliseconds = 999;
        ASSERT_EQ(ReadLocalTimeText(c.text, t), 1) << c.text;
        EXPECT_EQ(t.year, c.year) << c.text;
        EXPECT_EQ(t.month, c.month) << c.text;
        EXPECT_EQ(t.day, c.day) << c.text;
        EXPECT_EQ(t.dayOfWeek, c.weekday) << c.text;
        EXPECT_EQ(t.hour, c.hour) << c.text;
        EXPECT_EQ(t.minute, c.minute) << c.text;
        EXPECT_EQ(t.second, c.second) << c.text;
        EXPECT_EQ(t.milliseconds, 0) << c.text;
    }
}

// The year 1900 had no 29 February, being divisible by 100 but not by 400, and 1600-12-31 is one
// day before the earliest date accepted above. Fields need their full digits, and a trailing space
// is refused.
TEST(ReadLocalTimeText, RefusesOtherTextAndDaysTheCalendarLacks) {
    for (const char* text : {"2008-2-14 09:05:03", "2008-02-14 09:05", "2008-02-14 09:05:03 ",
                             "2008/02/14 09:05:03", "2008-02-30 09:05:03", "1900-02-29 00:00:00",
                             "2008-13-01 00:00:00", "2008-00-10 00:00:00", "2008-01-01 24:00:00",
                             "2008-01-01 23:60:00", "2008-01-01 23:00:60", "1600-12-31 23:59:59",
                             "2008-01-0x 00:00:00", "2008-01-01_00:00:00"}) {
        LocalTime t;
        t.year = 1999;
        EXPECT_EQ(ReadLocalTimeText(text, t), 0) << text;
        EXPECT_EQ(t.year, 1999) << text;
    }
}

}  // namespace
}  // namespace ostrel
