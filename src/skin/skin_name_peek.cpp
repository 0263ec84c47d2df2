/*
 * Finds a skin's name by scanning its lines, without building and sorting a SkinDocument.
 * ReadSkinFileText supplies the text and the encoding, which both the line splitting and the cut
 * of the name need to count as the file did.
 */
#include "skin/skin_name_peek.h"

#include <string_view>

#include "base/utf8_text.h"
#include "base/ascii_case.h"
#include "skin/skin_document.h"
#include "skin/skin_file_text.h"
#include "base/skin_text.h"
#include "skin/skin_text_limit.h"

namespace ostrel {

int PeekSkinName(const FileSystem& files, const TextCodec& codec, const std::string& path,
                 std::string& name) {
    std::string content;
    SkinTextEncoding encoding = SkinTextEncoding::Utf8;
    if (!ReadSkinFileText(files, codec, path, kSkinFileMaxBytes, content, &encoding)) return 0;
    std::string_view text = content;
    bool inside = false;
    while (!text.empty()) {
        const std::string_view line = SkinLineText(TakeSkinLinePiece(text, encoding));
        if (line.empty()) continue;
        if (line[0] == '[') {
            // Only the first [Information] section counts.
            if (inside) return 0;
            inside = EqualsIgnoreAsciiCase(SkinSectionHeaderName(line), "Information");
            continue;
        }
        // The first "=" splits the line, so "SkinName = A=B" names "A=B".
        const std::size_t equals = line.find('=');
        if (!inside || equals == std::string_view::npos) continue;
        if (!EqualsIgnoreAsciiCase(TrimText(line.substr(0, equals)), "SkinName")) continue;
        // The first SkinName line decides, even when its value is empty: the result is then 1 with
        // an empty name.
        name = std::string(
            SkinTextPrefix(TrimText(line.substr(equals + 1)), encoding, kSkinTextLimit));
        return 1;
    }
    return 0;
}

}  // namespace ostrel
