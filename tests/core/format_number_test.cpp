/*
 * Checks how numbers are written into brace tokens, with plain formatting first and then the
 * variant that picks a K, M or G unit by itself. The tables pin down padding, rounding, dropped
 * zeros, text that only resembles a token, and values too long for the length limit. The remaining
 * tests cover the divisor of each fixed unit and the check that accepts only a lone token as a
 * format.
 */
#include "metrics/format_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace ostrel {
namespace {

struct NumberCase {
    std::string format;
    double value;
    std::string expected;
};

// 1073741824 followed by 22 zeros: exact in a double, 32 digits long.
const double kHuge = std::ldexp(1e22, 30);

// Builds tokens from repeated characters, which keeps cases at the 20 and 21 place limit readable.
std::string Braced(const std::string& inside) {
    return std::string("{").append(inside).append("}");
}

TEST(FormatNumber, FillsTokens) {
    // The width is the number of places before the point, yet it is compared with the whole text.
    // {00000.0} has width 5, so 12.3 gains one zero and becomes 012.3, while {00.0} leaves 7.0
    // alone because it is already longer than 2. Zeros pad with zeros and hashes with spaces. A
    // sign uses up one place, so {+000} turns 7 into +07. A token has at most 20 places; with 21
    // it is copied as text.
    const std::vector<NumberCase> cases = {
        {"{#}", 12.34, "12"},
        {"{#.#}", 12.34, "12.3"},
        {"{#.##}", 12.34, "12.34"},
        {"{000.00}", 12.34, "12.34"},
        {"{00000.0}", 12.34, "012.3"},
        {"{+#.#}", 12.34, "+12.3"},
        {"CPU {#}%", 12.34, "CPU 12%"},
        // The width counts the whole text, point and decimals included.
        {"{000}", 7, "007"},
        {"{00.0}", 7, "7.0"},
        {"{+000}", 7, "+07"},
        {"{####################}", 5, std::string(19, ' ') + "5"},
        // Hash decimals drop their zeros, then a bare point.
        {"{#.#}", 5.0, "5"},
        {"{#.#}", 5.26, "5.3"},
        {"{#.0}", 5.0, "5.0"},
        {"{#.#}", 100.0, "100"},
        {"{#.###}", 10.0, "10"},
        {"{#.#}", 0.04, "0"},
        {"{#.#}", 0.96, "1"},
        {"{.##}", 0.5, "0.5"},
        {"{#.#}", -2.5, "-2.5"},
        {"{+#.#}", -2.5, "-2.5"},
        {"{#}/{0.00}", 3.14159, "3/3.14"},
        // Candidates that are not tokens are copied as they stand.
        {"{}", 1, "{}"},
        {"{a}", 1, "{a}"},
        {"{#a}", 1, "{#a}"},
        {"{#", 1, "{#"},
        {"50{", 1, "50{"},
        {"{{#}}", 1, "{1}"},
        {"{#####################}", 1, "{#####################}"},
        {"", 1, ""},
        // A text past the limit is cut, and a cut integer part keeps its zeros.
        {"{#.#}", kHuge, "10737418240000000000000000000"},
        {"{#}", -kHuge, "-1073741824000000000000000000"},
        {"{#.######}", 1e22, "10000000000000000000000"},
        {"{#.#}", std::numeric_limits<double>::quiet_NaN(), "nan"},
        {"{#.#}", std::numeric_limits<double>::infinity(), "inf"},
        {"{#}", -std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(FormatNumber(c.format, c.value), c.expected) << c.format << " " << c.value;
    }
}

TEST(FormatNumber, NeverExceedsTheNumberLimit) {
    // No format has text around its token, so the size measured is that of the number alone. The
    // largest double has 309 digits before the point, and 1/3 can fill any number of decimals.
    const std::vector<std::string> formats = {"{#}", "{+0000000000.0000000000}",
                                              "{.####################}"};
    const std::vector<double> values = {1e300, -1e300, std::numeric_limits<double>::max(),
                                        -std::numeric_limits<double>::max(), 1.0 / 3.0};
    for (const std::string& f : formats) {
        for (double v : values) EXPECT_LE(FormatNumber(f, v).size(), kNumberTextLimit) << f;
    }
}

struct AutoCase {
    AutoUnitScale scale;
    std::string format;
    double value;
    std::string expected;
};

TEST(FormatAutoUnit, ScalesAndFillsTokens) {
    // Bytes step up by 1024 and rates by 1000. Without decimals in the token, the size of the
    // scaled value sets them: two below 10, one below 100, then none. That choice and the unit
    // come before rounding, so 99.99 prints as 100.0, and 1048575 is still below 1M and prints as
    // 1024K. Negative values are not scaled, so -2048 gets no letter. A token runs from its first
    // "{" to the next "}", whatever lies between.
    const AutoUnitScale kByte = AutoUnitScale::Byte;
    const AutoUnitScale kRate = AutoUnitScale::Rate;
    const std::vector<AutoCase> cases = {
        {kByte, "{#.#}", 1536, "1.5K"},
        {kByte, "{#.#}", 1048576, "1M"},
        {kByte, "{#.#}", 512, "512"},
        {kByte, "{0.#}", 2048, "0002K"},
        {kByte, "{#}", 3.5, "3.50"},
        {kByte, "{#}", 1023, "1023"},
        {kByte, "{#}", 1024, "1.00K"},
        {kByte, "{#.#}", 1024, "1K"},
        {kRate, "{#.#}", 100000000, "100M"},
        {kRate, "{#}", 999, "999"},
        {kRate, "{#}", 1000, "1.00K"},
        {kRate, "{#.#}", 1500000000, "1.5G"},
        {kByte, "{#.#}", 1073741824, "1G"},
        {kByte, "{#}", 1048575, "1024K"},
        {kByte, "{#}", 10, "10.0"},
        {kByte, "{#}", 99.99, "100.0"},
        // Zeros before the point pad the number to four characters.
        {kByte, "{0.#}", 3, "0003"},
        {kByte, "{0}", 5, "5.00"},
        {kByte, "{00}", 50, "50.0"},
        {kByte, "{0}", 150, "0150"},
        {kByte, "{0}", 1000, "1000"},
        // Any brace pair is a token; a lone "{" is text.
        {kByte, "{}", 512, "512"},
        {kByte, "{a}", 1536, "1.50K"},
        {kByte, "{a{#}", 1536, "1.50K"},
        {kByte, "x{", 1, "x{"},
        {kByte, "{#}/{#.#} KB", 1536, "1.50K/1.5K KB"},
        {kByte, "{#.#}", -2048, "-2048"},
        {kByte, "{#}", 0, "0.00"},
        // Past the limit the digits are cut and the unit letter kept.
        {kByte, "{#}", std::ldexp(kHuge, 30), "1073741824000000000000000000G"},
        {kByte, "{#.#}", std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const AutoCase& c : cases) {
        EXPECT_EQ(FormatAutoUnit(c.scale, c.format, c.value), c.expected)
            << c.format << " " << c.value;
    }
}

TEST(UnitDivisor, MatchesEachUnit) {
    // Sizes grow by 1024 and bit rates by 1000. Auto gives 1, so dividing by it leaves the value
    // unscaled.
    const std::vector<std::pair<UnitCode, double>> cases = {
        {UnitCode::None, 1},        {UnitCode::Byte, 1},           {UnitCode::Kbyte, 1024},
        {UnitCode::Mbyte, 1048576}, {UnitCode::Gbyte, 1073741824}, {UnitCode::Bps, 1},
        {UnitCode::Kbps, 1000},     {UnitCode::Mbps, 1000000},     {UnitCode::Gbps, 1000000000},
        {UnitCode::Auto, 1}};
    for (const auto& [unit, divisor] : cases) {
        EXPECT_EQ(UnitDivisor(unit), divisor) << static_cast<int>(unit);
    }
}

TEST(CheckNumberFormat, AcceptsOneBareToken) {
    // An empty format passes, and so do tokens without any digit place. Ten places on each side of
    // a point are accepted while 21 hashes are not, so the point does not count towards the 20.
    const std::vector<std::string> accepted = {
        "{+#.#}",
        "{000}",
        "{#}",
        "{#.##}",
        "{00000.0}",
        "",
        "{}",
        "{.}",
        Braced(std::string(20, '#')),
        Braced(std::string(10, '0') + "." + std::string(10, '#'))};
    // A format that FormatNumber would fill can still fail here: text beside the token, a second
    // token or a stray brace is enough.
    const std::vector<std::string> rejected = {
        "{#.#.#}", "{#+#}", "{#}%", "CPU {#}", Braced(std::string(21, '#')), "+{#}", "{a}",
        "{#}}",    "{{#}",  "{ #}", "{#.#}{#}"};
    for (const std::string& f : accepted) EXPECT_EQ(CheckNumberFormat(f), 1) << f;
    for (const std::string& f : rejected) EXPECT_EQ(CheckNumberFormat(f), 0) << f;
}

}  // namespace
}  // namespace ostrel
