#include "platform/win32/win32_text_codec.h"

#include <windows.h>

#include <climits>

#include "platform/win32/wide_text.h"

namespace ostrel {
namespace {

constexpr UINT kShiftJis = 932;
constexpr wchar_t kReplacement = 0xFFFD;

// The lead bytes of a two-byte character.
bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Bytes that stand for one character alone: ASCII and half-width katakana.
// The few others the system's table gives a private meaning (0x80, 0xA0,
// 0xFD to 0xFF) are no Shift_JIS text and are marked like any bad byte.
bool IsSingleByte(unsigned char b) { return b < 0x80 || (b >= 0xA1 && b <= 0xDF); }

// Appends the conversion of a whole piece; false when it holds any byte
// sequence that code page 932 does not define.
bool AppendStrict(std::string_view piece, std::wstring& out) {
    if (piece.size() > INT_MAX) return false;
    const int size = static_cast<int>(piece.size());
    const int length =
        MultiByteToWideChar(kShiftJis, MB_ERR_INVALID_CHARS, piece.data(), size, nullptr, 0);
    if (length <= 0) return false;
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(length));
    MultiByteToWideChar(kShiftJis, MB_ERR_INVALID_CHARS, piece.data(), size, out.data() + start,
                        length);
    return true;
}

bool HasOnlyShiftJisBytes(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (IsLeadByte(b)) {
            if (++i == bytes.size()) return false;  // cut short
        } else if (!IsSingleByte(b)) {
            return false;
        }
    }
    return true;
}

// Character by character: a character the table does not define becomes
// U+FFFD for its first byte, and reading goes on after that byte, so one bad
// byte never takes a good character after it along.
std::wstring ConvertMarkingBadBytes(std::string_view bytes) {
    std::wstring out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = IsLeadByte(b) ? 2 : 1;
        const bool fits = i + length <= bytes.size();
        if (fits && (IsLeadByte(b) || IsSingleByte(b)) &&
            AppendStrict(bytes.substr(i, length), out)) {
            i += length;
        } else {
            out += kReplacement;
            ++i;
        }
    }
    return out;
}

}  // namespace

std::string Win32TextCodec::ShiftJisToUtf8(std::string_view bytes) const {
    // Most files are good throughout and take one call.
    std::wstring wide;
    if (!HasOnlyShiftJisBytes(bytes) || !AppendStrict(bytes, wide)) {
        wide = ConvertMarkingBadBytes(bytes);
    }
    return Utf8FromWide(wide);
}

}  // namespace ostrel
