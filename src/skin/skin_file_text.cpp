#include "skin/skin_file_text.h"

#include "platform/file_system.h"
#include "platform/text_codec.h"
#include "base/utf8_text.h"

namespace ostrel {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

int ReadSkinFileText(const FileSystem& files, const TextCodec& codec, const std::string& path,
                     std::size_t maxBytes, std::string& text) {
    std::string bytes;
    const FileReadStatus status = files.ReadFile(path, maxBytes, bytes);
    if (status == FileReadStatus::Failed) return 0;
    if (status == FileReadStatus::Truncated) DropPartialLastLine(bytes);
    std::string_view body = bytes;
    if (body.starts_with(kByteOrderMark)) body.remove_prefix(kByteOrderMark.size());
    text = IsValidUtf8(body) ? std::string(body) : codec.ShiftJisToUtf8(body);
    TurnCrLfIntoLf(text);
    return 1;
}

}  // namespace ostrel
