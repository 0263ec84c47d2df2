#include "skin/skin_file_text.h"

#include "base/utf8_text.h"
#include "platform/file_system.h"
#include "platform/text_codec.h"

namespace ostrel {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Shift_JIS text read as UTF-8 has about one valid character in ten of its
// non-ASCII characters, by chance; UTF-8 with a stray byte has tens to one.
constexpr std::size_t kUtf8CharactersPerStrayByte = 4;

// A cut at the cap may split a line and a character; dropping the partial line keeps
// the encoding test honest.
void DropPartialLastLine(std::string& text) {
    const std::size_t lastBreak = text.rfind('\n');
    text.resize(lastBreak == std::string::npos ? 0 : lastBreak + 1);
}

void TurnCrLfIntoLf(std::string& text) {
    std::size_t out = 0;
    for (std::size_t in = 0; in < text.size(); ++in) {
        if (text[in] == '\r' && in + 1 < text.size() && text[in + 1] == '\n') continue;
        text[out++] = text[in];
    }
    text.resize(out);
}

}  // namespace

std::string_view SkinTextEncodingName(SkinTextEncoding encoding) {
    return encoding == SkinTextEncoding::ShiftJis ? "Shift_JIS" : "UTF-8";
}

SkinTextEncoding DetectSkinTextEncoding(std::string_view bytes) {
    // A mark is written only by programs that write UTF-8.
    if (bytes.starts_with(kByteOrderMark)) return SkinTextEncoding::Utf8;
    const Utf8Census census = CountUtf8(bytes);
    if (census.invalidBytes == 0) return SkinTextEncoding::Utf8;
    return census.multiByteCharacters >= kUtf8CharactersPerStrayByte * census.invalidBytes
               ? SkinTextEncoding::Utf8
               : SkinTextEncoding::ShiftJis;
}

std::string DecodeSkinTextAs(std::string_view bytes, SkinTextEncoding encoding,
                             const TextCodec& codec) {
    if (encoding == SkinTextEncoding::ShiftJis) return codec.ShiftJisToUtf8(bytes);
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    return Utf8WithReplacements(bytes);
}

std::string DecodeSkinText(std::string_view bytes, const TextCodec& codec,
                           SkinTextEncoding& encoding) {
    encoding = DetectSkinTextEncoding(bytes);
    return DecodeSkinTextAs(bytes, encoding, codec);
}

int ReadSkinFileText(const FileSystem& files, const TextCodec& codec, const std::string& path,
                     std::size_t maxBytes, std::string& text, SkinTextEncoding* encoding) {
    std::string bytes;
    const FileReadStatus status = files.ReadFile(path, maxBytes, bytes);
    if (status == FileReadStatus::Failed) return 0;
    if (status == FileReadStatus::Truncated) DropPartialLastLine(bytes);
    SkinTextEncoding decoded = SkinTextEncoding::Utf8;
    text = DecodeSkinText(bytes, codec, decoded);
    TurnCrLfIntoLf(text);
    if (encoding != nullptr) *encoding = decoded;
    return 1;
}

}  // namespace ostrel
