#include "metrics/format_date.h"

#include <array>
#include <cstdint>

namespace ostrel {
namespace {

// What a token shows; numbers are printed with the digit count of the token.
enum class DateField {
    Year,
    YearOfCentury,
    EraYear,
    Month,
    Day,
    Hour,
    Hour12,
    Minute,
    Second,
    MonthName,
    MonthShortName,
    WeekdayName,
    WeekdayShortName,
    WeekdayJapanese,
    HalfDayLower,
    HalfDayUpper,
    HalfDayJapanese,
};

struct DateTokenEntry {
    std::string_view text;
    DateField field;
    uint8_t digits;     // minimum digits of a number; 0 for a name
    bool dateCheck;     // accepted alone by CheckDateFormat
    bool batteryCheck;  // accepted alone by CheckBatteryTimeFormat
};

// Tried in this order at every "{"; each entry is compared over its whole text.
constexpr std::array<DateTokenEntry, 26> kDateTokens = {{
    {"{yyyy}", DateField::Year, 4, true, false},
    {"{yy}", DateField::YearOfCentury, 2, true, false},
    {"{yyj}", DateField::EraYear, 2, true, false},
    {"{yj}", DateField::EraYear, 1, true, false},
    {"{mm}", DateField::Month, 2, true, false},
    {"{m}", DateField::Month, 1, true, false},
    {"{mme}", DateField::MonthName, 0, true, false},
    {"{me}", DateField::MonthShortName, 0, true, false},
    {"{dd}", DateField::Day, 2, true, false},
    {"{d}", DateField::Day, 1, true, false},
    {"{wwe}", DateField::WeekdayName, 0, true, false},
    {"{we}", DateField::WeekdayShortName, 0, true, false},
    {"{wj}", DateField::WeekdayJapanese, 0, true, false},
    {"{hh24}", DateField::Hour, 2, true, false},
    {"{h24}", DateField::Hour, 1, true, false},
    {"{hh12}", DateField::Hour12, 2, true, false},
    {"{h12}", DateField::Hour12, 1, true, false},
    {"{hh}", DateField::Hour, 2, false, true},
    {"{h}", DateField::Hour, 1, false, true},
    {"{nn}", DateField::Minute, 2, true, true},
    {"{n}", DateField::Minute, 1, true, true},
    {"{ss}", DateField::Second, 2, true, true},
    {"{s}", DateField::Second, 1, true, true},
    {"{ampm}", DateField::HalfDayLower, 0, true, false},
    {"{AMPM}", DateField::HalfDayUpper, 0, true, false},
    {"{ampmj}", DateField::HalfDayJapanese, 0, true, false},
}};

constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 12> kMonthShortNames = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 7> kWeekdayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> kWeekdayShortNames = {"Sun", "Mon", "Tue", "Wed",
                                                                "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 7> kWeekdayJapanese = {"日", "月", "火", "水",
                                                              "木", "金", "土"};
constexpr std::array<std::string_view, 2> kHalfDayLower = {"am", "pm"};
constexpr std::array<std::string_view, 2> kHalfDayUpper = {"AM", "PM"};
constexpr std::array<std::string_view, 2> kHalfDayJapanese = {"午前", "午後"};

// The era counts 1989 as its first year and has no successor here.
constexpr int kEraYearZero = 1988;

// A battery-time record carries month 0 and hours past 23; such values have no
// name, so they print nothing rather than reading outside a table.
template <size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& table, unsigned index) {
    return index < N ? table[index] : std::string_view();
}

std::string_view FieldName(DateField field, const LocalTime& t) {
    switch (field) {
        case DateField::MonthName:
            return NameAt(kMonthNames, t.month - 1u);
        case DateField::MonthShortName:
            return NameAt(kMonthShortNames, t.month - 1u);
        case DateField::WeekdayName:
            return NameAt(kWeekdayNames, t.dayOfWeek);
        case DateField::WeekdayShortName:
            return NameAt(kWeekdayShortNames, t.dayOfWeek);
        case DateField::WeekdayJapanese:
            return NameAt(kWeekdayJapanese, t.dayOfWeek);
        case DateField::HalfDayLower:
            return NameAt(kHalfDayLower, t.hour / 12u);
        case DateField::HalfDayUpper:
            return NameAt(kHalfDayUpper, t.hour / 12u);
        case DateField::HalfDayJapanese:
            return NameAt(kHalfDayJapanese, t.hour / 12u);
        default:
            return {};
    }
}

// The number a numeric field shows, or -1 when the field has none (an era year
// before the era began).
int FieldNumber(DateField field, const LocalTime& t) {
    switch (field) {
        case DateField::Year:
            return t.year;
        case DateField::YearOfCentury:
            return t.year % 100;
        case DateField::EraYear:
            return t.year > kEraYearZero ? (t.year - kEraYearZero) % 100 : -1;
        case DateField::Month:
            return t.month;
        case DateField::Day:
            return t.day;
        case DateField::Hour:
            return t.hour;
        case DateField::Hour12:
            return t.hour % 12 == 0 ? 12 : t.hour % 12;
        case DateField::Minute:
            return t.minute;
        case DateField::Second:
            return t.second;
        default:
            return -1;
    }
}

// At least `digits` digits: a value too large for the width (an hour of 100 in
// a battery time) prints whole instead of producing a non-digit.
void AppendPadded(std::string& out, int value, size_t digits) {
    const std::string text = std::to_string(value);
    if (text.size() < digits) out.append(digits - text.size(), '0');
    out += text;
}

// Returns false when the token does not apply, so the caller copies it as text.
bool AppendToken(std::string& out, const DateTokenEntry& entry, const LocalTime& t) {
    if (entry.digits == 0) {
        out += FieldName(entry.field, t);
        return true;
    }
    const int number = FieldNumber(entry.field, t);
    if (number < 0) return false;
    size_t digits = entry.digits;
    // The short era year keeps its tens digit from the tenth year on, even
    // where the year within the century is below ten again.
    if (entry.field == DateField::EraYear && t.year - kEraYearZero >= 10) digits = 2;
    AppendPadded(out, number, digits);
    return true;
}

// Length of the token replaced at the start of `rest`, or 0 when none applies.
size_t ReplaceTokenAt(std::string_view rest, const LocalTime& time, std::string& out) {
    for (const DateTokenEntry& entry : kDateTokens) {
        if (rest.substr(0, entry.text.size()) != entry.text) continue;
        if (AppendToken(out, entry, time)) return entry.text.size();
    }
    return 0;
}

}  // namespace

std::string FormatDate(std::string_view format, const LocalTime& time) {
    std::string out;
    out.reserve(format.size() * 2);
    size_t pos = 0;
    while (pos < format.size()) {
        if (format[pos] == '{') {
            const size_t used = ReplaceTokenAt(format.substr(pos), time, out);
            if (used > 0) {
                pos += used;
                continue;
            }
        }
        out += format[pos++];
    }
    return out;
}

int CheckDateFormat(std::string_view format) {
    for (const DateTokenEntry& entry : kDateTokens) {
        if (entry.dateCheck && format == entry.text) return 1;
    }
    return 0;
}

int CheckBatteryTimeFormat(std::string_view format) {
    for (const DateTokenEntry& entry : kDateTokens) {
        if (entry.batteryCheck && format == entry.text) return 1;
    }
    return 0;
}

}  // namespace ostrel
