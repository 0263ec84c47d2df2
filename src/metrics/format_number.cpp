/*
 * Turns numeric readings into label text by filling brace tokens in a format string. FormatNumber
 * and FormatAutoUnit walk the format the same way: at a brace they read the token into counts,
 * print the value through PrintFixed, trim hash decimals and go on after the closing brace; other
 * bytes are copied one at a time. FormatNumber prints the value as given, while FormatAutoUnit
 * scales it first and derives the decimals from the result. No state is kept between calls.
 */
#include "metrics/format_number.h"

#include <array>
#include <cstdio>

namespace ostrel {
namespace {

// Bounds both the tokens FormatNumber fills and the labels CheckNumberFormat accepts, so a change
// moves the two together.
constexpr int kMaxPlaceholders = 20;

// Counts of one candidate token of FormatNumber.
struct NumberToken {
    int integerZeros = 0;
    int integerHashes = 0;
    int fractionZeros = 0;
    int fractionHashes = 0;
    bool point = false;
    bool sign = false;

    int Placeholders() const {
        return integerZeros + integerHashes + fractionZeros + fractionHashes;
    }
};

// Counts of one brace pair of FormatAutoUnit; everything else inside is ignored.
struct AutoToken {
    int integerZeros = 0;
    int fractionHashes = 0;
    bool point = false;
};

// printf "%f" with the given flags, cut to `limit` characters. The buffer is
// sized for the cut, so an enormous value can never write past it.
std::string PrintFixed(double value, bool sign, bool zeroPad, int width, int precision,
                       size_t limit) {
    std::array<char, kNumberTextLimit + 1> buffer{};
    // The extra one is for the terminating null, so snprintf leaves at most `limit` characters of
    // text.
    const size_t size = limit + 1 < buffer.size() ? limit + 1 : buffer.size();
    if (sign && zeroPad) {
        std::snprintf(buffer.data(), size, "%+0*.*f", width, precision, value);
    } else if (sign) {
        std::snprintf(buffer.data(), size, "%+*.*f", width, precision, value);
    } else if (zeroPad) {
        std::snprintf(buffer.data(), size, "%0*.*f", width, precision, value);
    } else {
        std::snprintf(buffer.data(), size, "%*.*f", width, precision, value);
    }
    return std::string(buffer.data());
}

// Drops the zeros a "#" decimal does not show, then a point left bare. Only a
// text that still holds its point is trimmed: in a cut text the trailing
// zeros belong to the integer part.
void TrimHashDecimals(std::string& text) {
    // A value printed without decimals also stops here: 100 must not lose its zeros and become 1.
    if (text.find('.') == std::string::npos) return;
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (text.size() > 1 && text.back() == '.') text.pop_back();
}

// Reads the candidate after the "{" at `open`; returns the position of its "}",
// or npos when a character outside the token alphabet (or the end) comes first.
size_t ReadNumberToken(std::string_view format, size_t open, NumberToken& token) {
    // A second "{" ends the attempt too, so in "{{0}" the first brace is copied as text and the
    // token is found at the second.
    for (size_t i = open + 1; i < format.size(); ++i) {
        switch (format[i]) {
            case '}':
                return i;
            case '+':
                token.sign = true;
                break;
            case '.':
                token.point = true;
                break;
            case '0':
                ++(token.point ? token.fractionZeros : token.integerZeros);
                break;
            case '#':
                ++(token.point ? token.fractionHashes : token.integerHashes);
                break;
            default:
                return std::string_view::npos;
        }
    }
    return std::string_view::npos;
}

std::string NumberTokenText(const NumberToken& token, double value) {
    // A zero count wins over a hash count instead of adding to it, so {#00} has width 2. The width
    // covers sign, point and decimals, as in printf: {000} prints 5 as 005, {000.0} prints it as
    // 5.0, and {##} pads it with a space.
    const int width = token.integerZeros > 0 ? token.integerZeros : token.integerHashes;
    const int precision = token.fractionZeros > 0 ? token.fractionZeros : token.fractionHashes;
    std::string text =
        PrintFixed(value, token.sign, token.integerZeros > 0, width, precision, kNumberTextLimit);
    if (token.fractionHashes > 0) TrimHashDecimals(text);
    return text;
}

// Hashes before the point and zeros after it are not counted. AutoTokenText only asks whether a
// count is above zero, so {0.#} and {000.###} give the same text.
AutoToken ReadAutoToken(std::string_view inside) {
    AutoToken token;
    for (char c : inside) {
        if (c == '.') {
            token.point = true;
        } else if (c == '0' && !token.point) {
            ++token.integerZeros;
        } else if (c == '#' && token.point) {
            ++token.fractionHashes;
        }
    }
    return token;
}

struct Scaled {
    double value;
    char letter;  // 0 for none
};

Scaled ScaleValue(AutoUnitScale scale, double value) {
    const double k = scale == AutoUnitScale::Byte ? 1024.0 : 1000.0;
    const double m = k * k;
    const double g = m * k;
    // Largest unit first, since a value that reaches g also passes the tests for m and k. Values
    // below k, negative ones included, stay unscaled and get no letter.
    if (value >= g) return {value / g, 'G'};
    if (value >= m) return {value / m, 'M'};
    if (value >= k) return {value / k, 'K'};
    return {value, 0};
}

std::string AutoTokenText(const AutoToken& token, AutoUnitScale scale, double value) {
    const Scaled scaled = ScaleValue(scale, value);
    const double v = scaled.value;
    // The size before rounding decides: 1.5 gets two decimals, 12.34 one and 150 none, while 9.999
    // still gets two and prints as 10.00.
    const int decimals = v >= 100 ? 0 : v >= 10 ? 1 : 2;
    const int fullWidth = v >= 1000 ? 4 : v >= 100 ? 3 : v >= 10 ? 2 : 1;
    const bool zeroPad = token.integerZeros > 0;
    // Keeps one character free for the unit letter, so the text with its letter stays within
    // kNumberTextLimit.
    const size_t limit = kNumberTextLimit - (scaled.letter != 0 ? 1 : 0);
    std::string text = PrintFixed(v, false, zeroPad, zeroPad ? fullWidth : 0, decimals, limit);
    if (token.fractionHashes > 0) TrimHashDecimals(text);
    // Trimming may have shortened the text, so zeros fill it up to four characters before the
    // letter goes on. With {0.##}, 1536 on the Byte scale becomes 1.5, prints as 1.50, is trimmed
    // to 1.5 and ends as 01.5K.
    if (zeroPad && text.size() < 4) text.insert(0, 4 - text.size(), '0');
    if (scaled.letter != 0) text += scaled.letter;
    return text;
}

}  // namespace

// Byte units step by 1024 and bit rates by 1000. Auto leaves the value whole, because ScaleValue
// picks its own divisor.
double UnitDivisor(UnitCode unit) {
    switch (unit) {
        case UnitCode::Kbyte:
            return 1024.0;
        case UnitCode::Mbyte:
            return 1048576.0;
        case UnitCode::Gbyte:
            return 1073741824.0;
        case UnitCode::Kbps:
            return 1000.0;
        case UnitCode::Mbps:
            return 1000000.0;
        case UnitCode::Gbps:
            return 1000000000.0;
        case UnitCode::None:
        case UnitCode::Byte:
        case UnitCode::Bps:
        case UnitCode::Auto:
            return 1.0;
    }
    return 1.0;
}

std::string FormatNumber(std::string_view format, double value) {
    std::string out;
    size_t pos = 0;
    while (pos < format.size()) {
        if (format[pos] == '{') {
            NumberToken token;
            const size_t close = ReadNumberToken(format, pos, token);
            const int n = token.Placeholders();
            // {} and {+} hold no placeholder, so they stay text, as does a token with more than
            // 20. In that case only the brace is copied below and the scan resumes at the next
            // byte.
            if (close != std::string_view::npos && n >= 1 && n <= kMaxPlaceholders) {
                out += NumberTokenText(token, value);
                pos = close + 1;
                continue;
            }
        }
        out += format[pos++];
    }
    return out;
}

std::string FormatAutoUnit(AutoUnitScale scale, std::string_view format, double value) {
    std::string out;
    size_t pos = 0;
    while (pos < format.size()) {
        if (format[pos] == '{') {
            const size_t close = format.find('}', pos + 1);
            if (close != std::string_view::npos) {
                const AutoToken token = ReadAutoToken(format.substr(pos + 1, close - pos - 1));
                out += AutoTokenText(token, scale, value);
                pos = close + 1;
                continue;
            }
        }
        out += format[pos++];
    }
    return out;
}

// The braces are optional here: 0.0 passes as well as {0.0}.
int CheckNumberFormat(std::string_view format) {
    int points = 0;
    int placeholders = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '{' && i == 0) continue;
        if (c == '}' && i + 1 == format.size()) continue;
        if (c == '+' && i == 1) continue;
        // The counters rise inside the tests, so a second point or a 21st placeholder falls
        // through to the rejection below.
        if (c == '.' && ++points <= 1) continue;
        if ((c == '0' || c == '#') && ++placeholders <= kMaxPlaceholders) continue;
        return 0;
    }
    return 1;
}

}  // namespace ostrel
