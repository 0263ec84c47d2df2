/*
 * Parses the text of a skin file into sorted sections of key and value entries, and answers
 * lookups on them. Reading cuts the text into pieces, files each header or key line under the
 * section begun last, and sorts once at the end. The lookups are binary searches, so they need
 * that sort to have run. NextSection yields handles, which are positions in the sorted order
 * counted from 1; the Get functions take such a handle and reach the text through FindValue.
 * Adding text or releasing the document makes earlier handles and value pointers stale.
 */
#include "skin/skin_document.h"

#include <algorithm>
#include <cstdio>

#include "base/ascii_case.h"
#include "base/text_int.h"
#include "base/utf8_text.h"
#include "skin/skin_file_text.h"
#include "base/skin_text.h"
#include "skin/skin_text_limit.h"

namespace ostrel {
namespace {

// Lives for one read. The current section is held as an index because growing the vector may move
// the sections.
struct ReadState {
    SkinDocument& document;
    uint32_t headerNumber = 0;
    int line = 1;
    std::ptrdiff_t current = -1;  // section added last by this read, -1 before any
};

std::string_view Limited(const ReadState& state, std::string_view text, std::size_t limit) {
    return SkinTextPrefix(text, state.document.encoding, limit);
}

// The number keeps sections of the same name apart and in file order: if the third header is
// [Label], it is stored as "LABEL#00000003". Eight fixed digits make the text order equal the
// numeric order.
void AddHeader(ReadState& state, std::string_view line) {
    const std::string_view name = SkinSectionHeaderName(line);
    ++state.headerNumber;
    if (name.empty()) return;  // counted, but the lines after it stay where they were

    char number[16];
    std::snprintf(number, sizeof number, "#%08x", state.headerNumber);
    SkinSection section;
    section.name = AsciiUpperCopy(Limited(state, name, kSkinSectionNameLimit)) + number;
    section.line = state.line;
    state.document.sections.push_back(std::move(section));
    state.current = static_cast<std::ptrdiff_t>(state.document.sections.size()) - 1;
}

// Lines before the first named header have no section and are dropped, as are lines without '=' or
// without a key. Only the first '=' splits, so "Format=a=b" has the value "a=b".
void AddKeyLine(ReadState& state, std::string_view line) {
    if (state.current < 0) return;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return;
    const std::string_view key = TrimText(line.substr(0, equals));
    if (key.empty()) return;
    SkinEntry entry;
    entry.key = AsciiUpperCopy(Limited(state, key, kSkinTextLimit));
    entry.value = std::string(Limited(state, TrimText(line.substr(equals + 1)), kSkinTextLimit));
    entry.line = state.line;
    state.document.sections[static_cast<std::size_t>(state.current)].entries.push_back(
        std::move(entry));
}

void HandleLine(ReadState& state, std::string_view piece) {
    const std::string_view line = SkinLineText(piece);
    if (line.empty()) return;
    if (line[0] == '[') {
        AddHeader(state, line);
    } else {
        AddKeyLine(state, line);
    }
}

void SortDocument(SkinDocument& document) {
    auto& sections = document.sections;
    // No stable sort is needed here: within one read the number at the end makes each name
    // different.
    std::sort(sections.begin(), sections.end(),
              [](const SkinSection& a, const SkinSection& b) { return a.name < b.name; });
    // Stable, so that of a key written twice the first one is found.
    for (SkinSection& section : sections) {
        std::stable_sort(section.entries.begin(), section.entries.end(),
                         [](const SkinEntry& a, const SkinEntry& b) { return a.key < b.key; });
    }
}

// Handle 1 is sections[0]; 0 is no section, so a caller can pass it and get null.
const SkinSection* SectionOf(const SkinDocument& document, int handle) {
    if (handle < 1 || static_cast<std::size_t>(handle) > document.sections.size()) return nullptr;
    return &document.sections[static_cast<std::size_t>(handle) - 1];
}

}  // namespace

// The text must not be empty. A line longer than the limit comes out in several pieces, and only
// the last of them can hold the line end.
std::string_view TakeSkinLinePiece(std::string_view& text, SkinTextEncoding encoding) {
    // A character takes at most four bytes, so this holds every piece.
    constexpr std::size_t kPieceMaxBytes = 4 * kSkinLinePieceLimit;
    // Looking only this far ahead spares a very long line from being searched to its end again for
    // each piece.
    const std::string_view ahead = text.substr(0, kPieceMaxBytes);
    const std::size_t lineEnd = ahead.find('\n');
    const std::string_view line =
        lineEnd == std::string_view::npos ? ahead : ahead.substr(0, lineEnd + 1);
    // The limit counts the line end too, as a line read into the fixed buffer does.
    std::size_t length = SkinTextPrefix(line, encoding, kSkinLinePieceLimit).size();
    // At least one byte is taken even if the prefix comes back empty; otherwise the loop in
    // AddSkinDocumentText would not end.
    length = std::max<std::size_t>(1, length);
    const std::string_view piece = text.substr(0, length);
    text.remove_prefix(length);
    return piece;
}

std::string_view SkinLineText(std::string_view piece) {
    // Text ends at a NUL byte, as it does for the C string a line is read into.
    const std::string_view line = TrimText(piece.substr(0, piece.find('\0')));
    // The test follows the trimming, so an indented '#' or ';' also starts a comment.
    if (line.empty() || line[0] == '#' || line[0] == ';') return {};
    return line;
}

// Drops the first character unseen, as HandleLine has already found it to be '['. The last ']'
// ends the name, so "[Graph] left" gives "Graph"; without any ']' the rest of the line is the
// name.
std::string_view SkinSectionHeaderName(std::string_view line) {
    std::string_view name = line.substr(line.empty() ? 0 : 1);
    const std::size_t close = name.rfind(']');
    if (close != std::string_view::npos) name = name.substr(0, close);
    return TrimText(name);
}

int ReadSkinDocument(SkinDocument& document, const FileSystem& files, const TextCodec& codec,
                     const std::string& path) {
    std::string text;
    SkinTextEncoding encoding = SkinTextEncoding::Utf8;
    // On failure the document keeps what it held before.
    if (!ReadSkinFileText(files, codec, path, kSkinFileMaxBytes, text, &encoding)) return 0;
    AddSkinDocumentText(document, text, encoding);
    return 1;
}

void AddSkinDocumentText(SkinDocument& document, std::string_view text,
                         SkinTextEncoding encoding) {
    // Set before any line is handled, because Limited reads the encoding from the document when it
    // cuts names and values.
    document.encoding = encoding;
    ReadState state{document};
    while (!text.empty()) {
        const std::string_view piece = TakeSkinLinePiece(text, encoding);
        HandleLine(state, piece);
        // The rest of a line too long for one piece stays on the same line.
        if (piece.back() == '\n') ++state.line;
    }
    SortDocument(document);
}

void ReleaseSkinDocument(SkinDocument& document) {
    // clear() alone would keep the vector's memory.
    document.sections.clear();
    document.sections.shrink_to_fit();
}

// Start with a cursor of 0 and pass it back unchanged; after each return of 1 it is the handle of
// the section found. The word is a prefix, so "Label" finds [Label] and [Label2] alike. Sections
// come in name order, and those of equal name in file order.
int NextSection(const SkinDocument& document, std::string_view word, int& cursor) {
    const auto& sections = document.sections;
    if (word.empty() || cursor < 0 || static_cast<std::size_t>(cursor) >= sections.size()) {
        return 0;
    }
    const std::string prefix = AsciiUpperCopy(word);
    if (cursor == 0) {
        // Names sharing a prefix are contiguous once sorted; this finds the first.
        const auto hit = std::lower_bound(
            sections.begin(), sections.end(), prefix, [](const SkinSection& s, const std::string& p) {
                return s.name.compare(0, p.size(), p) < 0;
            });
        // The search gives the first name not below the prefix, which may belong to another word
        // altogether.
        if (hit == sections.end() || !hit->name.starts_with(prefix)) return 0;
        cursor = static_cast<int>(hit - sections.begin()) + 1;
        return 1;
    }
    // The cursor counts from 1, so as an index it already points at the section after the last one
    // found. The first name without the prefix ends the run.
    if (!sections[static_cast<std::size_t>(cursor)].name.starts_with(prefix)) return 0;
    ++cursor;
    return 1;
}

// The pointer leads into the document and is null for a bad handle or an absent key. Keys are
// stored in upper case, so the wanted key is raised too before comparing.
const std::string* FindValue(const SkinDocument& document, int handle, std::string_view key) {
    const SkinSection* section = SectionOf(document, handle);
    if (section == nullptr || key.empty()) return nullptr;
    const std::string wanted = AsciiUpperCopy(key);
    const auto hit = std::lower_bound(
        section->entries.begin(), section->entries.end(), wanted,
        [](const SkinEntry& e, const std::string& k) { return e.key < k; });
    if (hit == section->entries.end() || hit->key != wanted) return nullptr;
    return &hit->value;
}

// The default stands for an absent key only; a key that is there goes through TextToInt whatever
// its text.
int GetInt(const SkinDocument& document, std::string_view key, int handle, int defaultValue) {
    const std::string* value = FindValue(document, handle, key);
    return value ? TextToInt(*value) : defaultValue;
}

const char* GetString(const SkinDocument& document, std::string_view key, int handle,
                      const char* defaultValue) {
    if (const std::string* value = FindValue(document, handle, key)) return value->c_str();
    // A second name for image keys: everything from "Bitmap" on becomes "Image", so a missing
    // "Bitmap" is looked up as "Image". For other keys this repeats the same lookup and ends at
    // the default.
    std::string fallback(Utf8Prefix(key, kSkinTextLimit));
    const std::size_t bitmap = fallback.find("Bitmap");
    if (bitmap != std::string::npos) fallback.replace(bitmap, std::string::npos, "Image");
    if (const std::string* value = FindValue(document, handle, fallback)) return value->c_str();
    return defaultValue;
}

// Only the word TRUE, in any case, gives 1; "1" or "yes" gives 0, as does a missing key.
int GetBool(const SkinDocument& document, std::string_view key, int handle) {
    const std::string* value = FindValue(document, handle, key);
    return value && EqualsIgnoreAsciiCase(*value, "TRUE") ? 1 : 0;
}

// Red sits in the lowest byte: "255,128,0" gives 255 + 128 * 256 + 0 = 33023. Parts left out count
// as 0, and a part above 255 keeps its low byte only, so 300 becomes 44.
int GetColor(const SkinDocument& document, std::string_view key, int handle, int defaultValue) {
    const std::string* value = FindValue(document, handle, key);
    if (value == nullptr) return defaultValue;
    const std::string_view text = *value;
    const int red = TextToInt(text) & 0xFF;
    int green = 0;
    int blue = 0;
    const std::size_t firstComma = text.find(',');
    if (firstComma != std::string_view::npos) {
        green = TextToInt(text.substr(firstComma + 1)) & 0xFF;
        const std::size_t secondComma = text.find(',', firstComma + 1);
        if (secondComma != std::string_view::npos) {
            blue = TextToInt(text.substr(secondComma + 1)) & 0xFF;
        }
    }
    return red + green * 256 + blue * 65536;
}

}  // namespace ostrel
