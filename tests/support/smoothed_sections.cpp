/*
 * Splits skin.ini text into sections and keeps those that DrawsSmoothed turns down.
 * CopiedSectionsOnly gathers a header and the lines after it, then decides when the next header or
 * the end of the text is reached. It works on the text alone, without the skin loader.
 */
#include "support/smoothed_sections.h"

#include <vector>

#include "base/ascii_case.h"

namespace ostrel::test {
namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// A final line end yields one more, empty line: "a\n" gives "a" and "".
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

}  // namespace

bool DrawsSmoothed(std::string_view header, std::string_view keys) {
    // Only the opening bracket is dropped, so [Label] becomes "label]" and the names below are
    // matched as prefixes.
    const std::string name = Lower(header.substr(header.empty() ? 0 : 1));
    // The first line with the key wins. A missing key gives an empty string, so a label without
    // Style counts as smoothed and a graph without one does not.
    const auto value = [&](std::string_view key) {
        for (std::string_view line : Lines(keys)) {
            const std::size_t equals = line.find('=');
            if (equals == std::string_view::npos) continue;
            if (EqualsIgnoreAsciiCase(Trimmed(line.substr(0, equals)), key)) {
                return Lower(Trimmed(line.substr(equals + 1)));
            }
        }
        return std::string();
    };
    if (name.starts_with("clock") || name.starts_with("scale")) return true;
    if (name.starts_with("label")) return value("Style") != "bitmap" && value("Style") != "image";
    if (name.starts_with("graph")) return value("Style").ends_with("line");
    return false;
}

std::string CopiedSectionsOnly(std::string_view iniText) {
    std::string out;
    std::string_view header;
    std::string keys;
    // The Style line may stand anywhere in a section, so nothing is written before all its keys
    // are in. Lines ahead of the first header are dropped.
    const auto flush = [&] {
        if (!header.empty() && !DrawsSmoothed(header, keys)) {
            out.append(header).append("\n").append(keys);
        }
        keys.clear();
    };
    for (std::string_view line : Lines(iniText)) {
        if (line.starts_with('[')) {
            flush();
            header = line;
        } else if (!header.empty()) {
            keys.append(line).append("\n");
        }
    }
    // No header follows the last section, so it is written here.
    flush();
    return out;
}

}  // namespace ostrel::test
