/*
 * Holds the keys each kind of skin section takes, and guesses which key or kind a misspelt word
 * was meant to be. One table answers every question: a section name is matched to a kind by how it
 * begins, and the kind then selects the list of keys to search. Guesses go by the number of edits
 * between the word and the table's words, ignoring case. The views returned point at string
 * literals in the table, so callers may keep them.
 */
#include "skin_keys.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "base/ascii_case.h"

namespace ostrel {
namespace {

struct KindKeys {
    std::string_view kind;
    std::vector<std::string_view> keys;
};

// Every key each kind of section reads. Keys ending in "Bitmap" may also be
// written with "Image"; the selectors are read by the kinds whose functions use them.
const std::vector<KindKeys>& KeyTable() {
    // Built on the first call and kept, so the pointers KeysOf gives out stay valid. Key order
    // settles ties in LikelyMeantKey. No kind word begins another, which lets SectionKindOf take
    // the first match; a new kind must keep to that.
    static const std::vector<KindKeys> table = {
        {"Information", {"SkinName", "Author", "Url", "Description", "Icon"}},
        {"Config", {"Cycle", "MaxNetSpeed"}},
        {"Background", {"Bitmap", "MaskBitmap", "TransColor"}},
        {"Label",
         {"Function", "Xpos", "Ypos", "ZOrder", "Cpu", "Interface", "Disk", "Style", "Text", "Format",
          "Alignment", "Unit", "FontName", "FontSize", "Bold", "Italic", "Underline", "Quality",
          "Width", "TextColor", "FontBitmap", "TransColor", "UnitBitmap", "ByteBitmap",
          "KbyteBitmap", "MbyteBitmap", "GbyteBitmap", "BpsBitmap", "KbpsBitmap", "MbpsBitmap",
          "GbpsBitmap"}},
        {"Picture",
         {"Function", "Xpos", "Ypos", "ZOrder", "Cpu", "Interface", "Disk", "Bitmap",
          "PictureCount", "Direction", "Blink", "TransColor"}},
        {"Graph",
         {"Function", "Xpos", "Ypos", "ZOrder", "Cpu", "Interface", "Disk", "Style", "Bitmap",
          "Pitch", "LineColor", "Alpha", "Width", "Range", "Direction", "GraphCount", "Offset",
          "Scroll", "Reverse"}},
        {"Clock",
         {"Function", "Xpos", "Ypos", "ZOrder", "Style", "HandColor", "Alpha", "Width", "Length",
          "Offset"}},
        {"Scale",
         {"Xpos", "Ypos", "ZOrder", "Style", "MarkColor", "Alpha", "Points", "Radius", "Size"}},
        {"Button", {"Function", "Xpos", "Ypos", "ZOrder", "Bitmap", "Skin"}},
    };
    return table;
}

const KindKeys* KeysOf(std::string_view kind) {
    for (const KindKeys& k : KeyTable()) {
        if (EqualsIgnoreAsciiCase(k.kind, kind)) return &k;
    }
    return nullptr;
}

// The "Image" spelling of a key ending in "Bitmap" is the same key.
bool SameKey(std::string_view known, std::string_view key) {
    if (EqualsIgnoreAsciiCase(known, key)) return true;
    constexpr std::string_view kBitmap = "Bitmap";
    // Works one way: `known` must be the table's spelling, so "UnitBitmap" accepts "UnitImage" but
    // not the reverse.
    if (!known.ends_with(kBitmap)) return false;
    const std::string image =
        std::string(known.substr(0, known.size() - kBitmap.size())).append("Image");
    return EqualsIgnoreAsciiCase(image, key);
}

// Edits (insertions, deletions, substitutions, swaps of neighbours) between
// the two texts, ignoring case.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    const std::string x = AsciiUpperCopy(a);
    const std::string y = AsciiUpperCopy(b);
    // d[i][j] is the number of edits between the first i letters of x and the first j of y. Row 0
    // and column 0 compare with an empty text, which costs one edit a letter.
    std::vector<std::vector<std::size_t>> d(x.size() + 1, std::vector<std::size_t>(y.size() + 1));
    for (std::size_t i = 0; i <= x.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= y.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= x.size(); ++i) {
        for (std::size_t j = 1; j <= y.size(); ++j) {
            const std::size_t cost = x[i - 1] == y[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // A swap costs one edit instead of two substitutions. For LABLE and LABEL the last two
            // letters are crossed, so d[5][5] becomes d[3][3] + 1 = 1.
            if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[x.size()][y.size()];
}

}  // namespace

std::optional<std::string_view> SectionKindOf(std::string_view storedName) {
    for (const KindKeys& k : KeyTable()) {
        if (storedName.size() >= k.kind.size() &&
            EqualsIgnoreAsciiCase(storedName.substr(0, k.kind.size()), k.kind)) {
            // The table's spelling is returned, so "LABEL2" gives "Label".
            return k.kind;
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> LikelyMeantKind(std::string_view writtenName) {
    for (const KindKeys& k : KeyTable()) {
        // The name may go on after the kind word, so beginnings one letter shorter, equal and one
        // longer are tried: "Llabel2" matches Label only at six letters. A correctly spelled kind
        // matches here too, so SectionKindOf should be asked first.
        for (std::size_t length = k.kind.size() - 1; length <= k.kind.size() + 1; ++length) {
            if (writtenName.size() < length) break;
            if (EditDistance(writtenName.substr(0, length), k.kind) <= 1) return k.kind;
        }
    }
    return std::nullopt;
}

bool IsKnownKey(std::string_view kind, std::string_view key) {
    const KindKeys* keys = KeysOf(kind);
    if (keys == nullptr) return false;
    return std::any_of(keys->keys.begin(), keys->keys.end(),
                       [&](std::string_view known) { return SameKey(known, key); });
}

std::optional<std::string_view> LikelyMeantKey(std::string_view kind, std::string_view key) {
    const KindKeys* keys = KeysOf(kind);
    if (keys == nullptr || IsKnownKey(kind, key)) return std::nullopt;
    // Two edits would change most of a short key, so keys of up to five letters get one: "Widht"
    // still finds "Width" by a single swap.
    const std::size_t allowed = key.size() <= 5 ? 1 : 2;
    std::optional<std::string_view> best;
    std::size_t bestDistance = allowed + 1;
    for (std::string_view known : keys->keys) {
        const std::size_t distance = EditDistance(known, key);
        // Starting at allowed + 1 makes this test enforce the limit as well. Being strict, it
        // keeps the earlier key on a tie: "Zpos" is one edit from both "Xpos" and "Ypos" and gives
        // "Xpos".
        if (distance < bestDistance) {
            best = known;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace ostrel
