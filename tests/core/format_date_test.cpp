/*
 * Runs date and duration formats through FormatDate and compares the finished text, then tries the
 * two checks that say whether a format is a single allowed token. Most cases share one fixed
 * Thursday; the others build a time that sits on an edge, such as midnight, noon, the first era
 * year or an hour count above 24. A battery estimate goes through the same function with its date
 * fields at zero. The checks are stricter than the formatter, which also copies plain text and
 * fills several tokens.
 */
#include "metrics/format_date.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrel {
namespace {

// The fields are 16 bits wide, so arguments must lie between 0 and 65535. Nothing checks that the
// weekday fits the date; cases set the two independently.
LocalTime At(int year, int month, int day, int dayOfWeek, int hour, int minute, int second) {
    LocalTime t;
    t.year = static_cast<uint16_t>(year);
    t.month = static_cast<uint16_t>(month);
    t.day = static_cast<uint16_t>(day);
    t.dayOfWeek = static_cast<uint16_t>(dayOfWeek);
    t.hour = static_cast<uint16_t>(hour);
    t.minute = static_cast<uint16_t>(minute);
    t.second = static_cast<uint16_t>(second);
    // With 999 milliseconds any rounding up would show: three seconds must still print as 03.
    t.milliseconds = 999;
    return t;
}

// The record a battery estimate is shown through: only the time fields are set.
LocalTime Duration(int hour, int minute, int second) {
    // Month 0 has no name, so the month name tokens come out empty for a duration.
    LocalTime t = At(0, 0, 0, 0, hour, minute, second);
    t.milliseconds = 0;
    return t;
}

const LocalTime kThursday = At(2008, 2, 14, 4, 9, 5, 3);

struct DateCase {
    std::string format;
    LocalTime time;
    std::string expected;
};

TEST(FormatDate, ReplacesTokens) {
    // The 12-hour tokens take the hour modulo 12 and show 0 as 12: 0 and 12 give 12, 13 gives 01
    // and a duration of 30 gives 06. Era years are the year less 1988, so 2008 is 20. From 100 on,
    // only the last two digits remain and both era tokens keep the zero: 2090 gives 102 and prints
    // 02. Token names are case-sensitive, which is why {ampm} and {AMPM} differ while {HH} stays
    // as written.
    const std::vector<DateCase> cases = {
        {"{yyyy}/{mm}/{dd} {hh24}:{nn}:{ss}", kThursday, "2008/02/14 09:05:03"},
        {"{yj}年{m}月{d}日({wj}) {ampmj}{h12}:{nn}", kThursday, "20年2月14日(木) 午前9:05"},
        {"{wwe}, {me} {d}", kThursday, "Thursday, Feb 14"},
        {"{mme} {yy}", kThursday, "February 08"},
        {"{h24}h{n}m{s}s", kThursday, "9h5m3s"},
        {"{hh}-{h}", kThursday, "09-9"},
        {"{we}{ampm}{AMPM}", kThursday, "ThuamAM"},
        {"{mme}|{me}", At(2008, 1, 1, 2, 0, 0, 0), "January|Jan"},
        {"{mme}|{me}", At(2008, 12, 1, 1, 0, 0, 0), "December|Dec"},
        {"{wwe}|{we}|{wj}", At(2008, 2, 17, 0, 0, 0, 0), "Sunday|Sun|日"},
        {"{wwe}|{we}|{wj}", At(2008, 2, 16, 6, 0, 0, 0), "Saturday|Sat|土"},
        {"{mm}.{m} {dd}.{d}", At(2008, 11, 31, 0, 0, 0, 0), "11.11 31.31"},
        {"{nn}{n}{ss}{s}", At(2008, 1, 1, 0, 0, 0, 59), "0005959"},
        {"{yyyy}", At(5, 1, 1, 0, 0, 0, 0), "0005"},
        {"{yy}", At(2100, 1, 1, 0, 0, 0, 0), "00"},
        {"{yyyy}{yyyy}", kThursday, "20082008"},
        // Half day and the 12-hour clock around midnight and noon.
        {"{hh12}{AMPM}", At(2008, 2, 14, 4, 12, 0, 0), "12PM"},
        {"{hh12}{AMPM}", At(2008, 2, 14, 4, 0, 0, 0), "12AM"},
        {"{h12} {ampm}", At(2008, 2, 14, 4, 0, 0, 0), "12 am"},
        {"{h12} {ampm}", At(2008, 2, 14, 4, 11, 0, 0), "11 am"},
        {"{h12} {ampm}", At(2008, 2, 14, 4, 12, 0, 0), "12 pm"},
        {"{hh12} {ampmj}", At(2008, 2, 14, 4, 13, 0, 0), "01 午後"},
        {"{h12} {ampm}", At(2008, 2, 14, 4, 23, 0, 0), "11 pm"},
        // Era years count 1989 as 1 and do not exist before it.
        {"{yyj} {yj}", At(1995, 1, 1, 0, 0, 0, 0), "07 7"},
        {"{yyj} {yj}", At(2019, 1, 1, 0, 0, 0, 0), "31 31"},
        {"{yyj} {yj}", At(1989, 1, 1, 0, 0, 0, 0), "01 1"},
        {"{yyj} {yj}", At(1988, 1, 1, 0, 0, 0, 0), "{yyj} {yj}"},
        {"{yyj}", At(1601, 1, 1, 0, 0, 0, 0), "{yyj}"},
        {"{yyj} {yj}", At(2090, 1, 1, 0, 0, 0, 0), "02 02"},
        // Anything that is not a whole token stays as written.
        {"{yyyyy}", kThursday, "{yyyyy}"},
        {"{HH}:{NN}", kThursday, "{HH}:{NN}"},
        {"{x}{}", kThursday, "{x}{}"},
        {"{yyyy", kThursday, "{yyyy"},
        {"{", kThursday, "{"},
        {"{{yyyy}}", kThursday, "{2008}"},
        {"", kThursday, ""},
        {"時刻 {hh24}時", kThursday, "時刻 09時"},
        // Battery estimates: hours are not reduced to a day.
        {"{hh}:{nn}", Duration(30, 5, 0), "30:05"},
        {"{h}:{nn}:{ss}", Duration(0, 7, 9), "0:07:09"},
        {"{hh}h", Duration(123, 0, 0), "123h"},
        {"[{mme}{me}{ampm}{AMPM}{ampmj}]", Duration(30, 0, 0), "[]"},
        {"{hh12}", Duration(30, 0, 0), "06"},
    };
    for (const DateCase& c : cases) {
        EXPECT_EQ(FormatDate(c.format, c.time), c.expected) << c.format;
    }
}

TEST(FormatDate, IgnoresOutOfRangeNames) {
    // Weekday and month fields a clock never produces must not read past a name table.
    LocalTime t = At(2008, 13, 1, 7, 0, 0, 0);
    // Month 13 and weekday 7 are the first values past their tables; the name tokens vanish
    // instead of staying as written.
    EXPECT_EQ(FormatDate("{mme}{me}{wwe}{we}{wj}", t), "");
    t.month = 65535;
    t.dayOfWeek = 65535;
    // Only the names depend on a table. The numeric token still prints the field as it is, up to
    // the largest 16-bit value.
    EXPECT_EQ(FormatDate("{m}:{wwe}", t), "65535:");
}

TEST(CheckDateFormat, AcceptsExactlyOneDateToken) {
    // {hh} and {h} are refused here although FormatDate fills them: they are the duration's hours,
    // and a date has to use the 24-hour or 12-hour tokens. Comparison is exact, so one space
    // before or after the token is enough to fail.
    const std::vector<std::string> accepted = {
        "{yyyy}", "{yy}", "{yyj}", "{yj}", "{mm}", "{m}",    "{mme}",  "{me}",
        "{dd}",   "{d}",  "{wwe}", "{we}", "{wj}", "{hh24}", "{h24}",  "{hh12}",
        "{h12}",  "{nn}", "{n}",   "{ss}", "{s}",  "{ampm}", "{AMPM}", "{ampmj}"};
    const std::vector<std::string> rejected = {
        "{hh}", "{h}", "{yyyy}/{mm}", "yyyy", "{yyyy} ", " {yyyy}", "{YYYY}", "", "{x}", "{"};
    for (const std::string& f : accepted) EXPECT_EQ(CheckDateFormat(f), 1) << f;
    for (const std::string& f : rejected) EXPECT_EQ(CheckDateFormat(f), 0) << f;
}

TEST(CheckBatteryTimeFormat, AcceptsExactlyOneDurationToken) {
    // Minutes and seconds pass both checks, while the hour tokens split: {hh} and {h} belong here,
    // {hh24} and {h24} to dates.
    const std::vector<std::string> accepted = {"{hh}", "{h}", "{nn}", "{n}", "{ss}", "{s}"};
    const std::vector<std::string> rejected = {"{hh}:{nn}", "{hh24}", "{h24}", "{yyyy}",
                                               "{HH}",      "hh",     "",      "{hh}}"};
    for (const std::string& f : accepted) EXPECT_EQ(CheckBatteryTimeFormat(f), 1) << f;
    for (const std::string& f : rejected) EXPECT_EQ(CheckBatteryTimeFormat(f), 0) << f;
}

}  // namespace
}  // namespace ostrel
