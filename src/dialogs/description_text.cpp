/*
 * Reads the start of a description file and turns it into the text to show. ReadTextFile bounds
 * the size; DescriptionText then ends the bytes at a zero, picks the encoding, decodes and only
 * afterwards unifies the line breaks.
 */
#include "dialogs/description_text.h"

#include "platform/file_system.h"
#include "skin/skin_file_text.h"

namespace ostrel {

namespace {

// Drops a multi-byte character that the size limit has cut short.
std::string_view WithoutCutCharacter(std::string_view text) {
    // A cut character has lost at least one of at most four bytes, so its lead is among the last
    // three.
    const size_t from = text.size() > 3 ? text.size() - 3 : 0;
    for (size_t i = text.size(); i > from; --i) {
        const auto byte = static_cast<unsigned char>(text[i - 1]);
        if ((byte & 0xC0) == 0x80) continue;  // continuation byte
        const size_t need = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return text.size() - (i - 1) < need ? text.substr(0, i - 1) : text;
    }
    return text;
}

std::string WithLineFeedBreaks(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            shown += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace

int ReadTextFile(const FileSystem& files, const std::string& path, std::string& bytes) {
    // The extra byte tells a full file from a longer one: 20000 bytes stay whole, while 20001 are
    // cut to 19999.
    const FileReadStatus status = files.ReadFile(path, kDescriptionMaxBytes + 1, bytes);
    if (status == FileReadStatus::Failed) {
        bytes.clear();
        return 0;
    }
    if (bytes.size() > kDescriptionMaxBytes) bytes.resize(kDescriptionMaxBytes - 1);
    return 1;
}

std::string DescriptionText(std::string_view bytes, const TextCodec& codec) {
    bytes = bytes.substr(0, bytes.find('\0'));
    const std::string_view whole = WithoutCutCharacter(bytes);
    // Detection gets the trimmed text, so half a character at the end cannot count against UTF-8.
    const SkinTextEncoding encoding = DetectSkinTextEncoding(whole);
    // Only a UTF-8 text can end in a character that the limit cut short.
    return WithLineFeedBreaks(
        DecodeSkinTextAs(encoding == SkinTextEncoding::Utf8 ? whole : bytes, encoding, codec));
}

}  // namespace ostrel
