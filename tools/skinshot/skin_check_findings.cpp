/*
 * Collects what the skin loaders report while a skin builds, then turns it into warnings tied to
 * lines of the skin.ini. The three callbacks store faults, files and faces under the section's
 * handle, so they must have run before SkinCheckWarnings reads the findings. That function joins
 * them with the parsed document, the built skin and the raw lines: each helper adds its warnings
 * to one shared vector, which is sorted by line at the end. Handles number the document's sections
 * from 1, and that numbering is what links a finding to its section.
 */
#include "skin_check_findings.h"

#include <algorithm>

#include "base/ascii_case.h"
#include "platform/openable_address.h"
#include "skin/font_cache.h"
#include "skin/graph_element.h"
#include "skin/skin.h"
#include "skin/skin_document.h"
#include "skin/skin_file_path.h"
#include "skin_keys.h"

namespace ostrel {
namespace {

// Handle 1 is sections[0]. The handle must lie between 1 and the number of sections, as nothing is
// checked here; 0 would wrap round to a huge index.
const SkinSection& SectionAt(const SkinDocument& document, int handle) {
    return document.sections[static_cast<size_t>(handle) - 1];
}

// The entry of `key` in the section, or of its "Image" spelling.
const SkinEntry* EntryOf(const SkinDocument& document, int handle, std::string_view key) {
    if (handle < 1) return nullptr;
    // Stays empty for a key that does not end in "Bitmap", which switches the second pass off;
    // "MaskBitmap" gives "MaskImage". The suffix test minds case, so the key has to come in the
    // capitalised form.
    std::string image;
    if (key.ends_with("Bitmap")) image = std::string(key.substr(0, key.size() - 6)) + "Image";
    for (const SkinEntry& entry : SectionAt(document, handle).entries) {
        if (EqualsIgnoreAsciiCase(entry.key, key)) return &entry;
    }
    // A separate pass, so that an entry spelled "Bitmap" wins even when an "Image" one stands
    // above it. Within a pass the first of two duplicates wins.
    for (const SkinEntry& entry : SectionAt(document, handle).entries) {
        if (!image.empty() && EqualsIgnoreAsciiCase(entry.key, image)) return &entry;
    }
    return nullptr;
}

// The line of the key, or of its section's header when the key is not written.
int LineOf(const SkinDocument& document, int handle, std::string_view key) {
    const SkinEntry* entry = EntryOf(document, handle, key);
    // The fallback indexes the sections by handle, so unlike EntryOf this needs a handle of at
    // least 1.
    return entry != nullptr ? entry->line : SectionAt(document, handle).line;
}

// The key as the author wrote it on its line: the text before the '='.
std::string WrittenKey(const std::vector<std::string_view>& lines, const SkinEntry& entry) {
    // Entry lines count from 1. A line number outside the text, or a line without '=', falls
    // through to the stored key.
    if (entry.line >= 1 && static_cast<size_t>(entry.line) <= lines.size()) {
        std::string_view line = lines[static_cast<size_t>(entry.line) - 1];
        const size_t equals = line.find('=');
        if (equals != std::string_view::npos) {
            line = line.substr(0, equals);
            while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
            while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
            // The text counts only when it is the stored key apart from case, so a message does
            // not quote the start of some unrelated line.
            if (EqualsIgnoreAsciiCase(line, entry.key)) return std::string(line);
        }
    }
    return entry.key;
}

std::string FileText(const SkinCheckFindings::File& file, const std::string& writtenKey) {
    return writtenKey + "=" + file.name +
           (file.found ? ": the file does not load" : ": no such file in the skin");
}

// Nothing is returned when the label draws in the face it names. The status is tested before the
// match, so a font that could not be made is reported as drawing nothing, whatever its match says.
std::optional<std::string> FaceText(const SkinCheckFindings::Face& face) {
    const std::string named = "FontName=" + face.face;
    if (face.status != FontStatus::Ok) {
        return named + ": no font can be made of it, so the label draws nothing";
    }
    switch (face.match) {
        case FontFaceMatch::Named:
            return std::nullopt;
        case FontFaceMatch::Substitute:
            return named + " is not installed: drawn in " + face.usedFace + ", its stand-in";
        case FontFaceMatch::Closest:
            return named + " is not installed and has no stand-in: drawn in " + face.usedFace +
                   ", the closest installed face";
    }
    return std::nullopt;
}

// The handles of the accepted sections of a kind, in the loaders' order: the
// nth of them is the nth element of that kind.
std::vector<int> AcceptedHandles(const SkinDocument& document, const SkinCheckFindings& findings,
                                 std::string_view word) {
    std::vector<int> handles;
    int cursor = 0;
    // NextSection moves the cursor on to the next section of the kind and leaves that section's
    // handle in it; 0 starts before the first.
    while (NextSection(document, word, cursor)) {
        if (!findings.FaultOf(cursor)) handles.push_back(cursor);
    }
    return handles;
}

void AddGraphWarnings(const SkinDocument& document, const SkinCheckFindings& findings,
                      const Skin& skin, std::vector<SkinCheckWarning>& warnings) {
    // Graphs and sections are paired by position. With two [Graph] sections and the first
    // rejected, the list holds just the second one's handle, which pairs with graphs[0]; keeping
    // rejected sections in it would put the warning on the wrong section.
    const std::vector<int> handles = AcceptedHandles(document, findings, "Graph");
    for (size_t i = 0; i < handles.size() && i < skin.graphs.size(); ++i) {
        const GraphElement& graph = skin.graphs[i];
        if (IsBarStyle(graph.style) || graph.graphCount >= 2) continue;
        warnings.push_back({handles[i], LineOf(document, handles[i], "GraphCount"),
                            "a line graph joins GraphCount samples and needs 2 or more; this one "
                            "has " + std::to_string(graph.graphCount) +
                                " (GraphCount is 1 when not written, and always 1 for the disk "
                                "space functions), so it draws nothing"});
    }
}

void AddDescriptionWarning(const SkinDocument& document, const Skin& skin,
                           const SkinFolderTree& tree, std::vector<SkinCheckWarning>& warnings) {
    const std::string& name = skin.information.description;
    // An empty path from ResolveSkinFile means the file was not found.
    if (name.empty() || !ResolveSkinFile(tree, skin.folder, name).empty()) return;
    int handle = 0;
    NextSection(document, "Information", handle);
    warnings.push_back({handle, LineOf(document, handle, "Description"),
                        "Description=" + name + ": no such file in the skin, so the skin "
                        "information shows no description"});
}

void AddLinkWarning(const SkinDocument& document, const Skin& skin,
                    std::vector<SkinCheckWarning>& warnings) {
    const std::string& url = skin.information.url;
    // AddressToOpen decides what counts as a link, an empty answer meaning none. The message below
    // spells out its rules, so a change there has to be carried over here.
    if (url.empty() || !AddressToOpen(url).empty()) return;
    int handle = 0;
    NextSection(document, "Information", handle);
    warnings.push_back({handle, LineOf(document, handle, "Url"),
                        "Url=" + url + ": the link opens nothing; http, https and mailto "
                        "addresses open, and www. or host names as http pages"});
}

void AddTypoWarnings(const SkinDocument& document, const std::vector<std::string_view>& lines,
                     std::vector<SkinCheckWarning>& warnings) {
    // Walks the document itself, not the findings, so the handle is rebuilt as index + 1. A
    // section of no known kind is passed over, as there is no key list to compare its entries
    // with.
    for (size_t i = 0; i < document.sections.size(); ++i) {
        const SkinSection& section = document.sections[i];
        const std::optional<std::string_view> kind = SectionKindOf(section.name);
        if (!kind) continue;
        for (const SkinEntry& entry : section.entries) {
            const std::optional<std::string_view> meant = LikelyMeantKey(*kind, entry.key);
            if (!meant) continue;
            warnings.push_back({static_cast<int>(i) + 1, entry.line,
                                WrittenKey(lines, entry) + " is no key of " + std::string(*kind) +
                                    " sections and is ignored; " + std::string(*meant) +
                                    " was meant?"});
        }
    }
}

}  // namespace

void SkinCheckFindings::SectionRejected(int handle, SectionFault fault) {
    // faults_ has one slot more than there are sections, so a handle indexes it directly and slot
    // 0 stays empty. A handle out of range is dropped, and a second fault for a section replaces
    // the first.
    if (handle > 0 && static_cast<size_t>(handle) < faults_.size()) faults_[handle] = fault;
}

// Key and name are copied into strings, because the views belong to the caller and the findings
// are read after the build.
void SkinCheckFindings::FileNotLoaded(int handle, std::string_view key, std::string_view name,
                                      int found) {
    files_.push_back({handle, std::string(key), std::string(name), found});
}

void SkinCheckFindings::FontMade(int handle, std::string_view face, const SkinFont& font) {
    faces_.push_back({handle, std::string(face), font.status, font.match, font.usedFace});
}

std::vector<SkinCheckWarning> SkinCheckWarnings(const SkinDocument& document,
                                                const SkinCheckFindings& findings,
                                                const Skin& skin, const SkinFolderTree& tree,
                                                const std::vector<std::string_view>& lines) {
    std::vector<SkinCheckWarning> warnings;
    for (const SkinCheckFindings::File& file : findings.files()) {
        // A background that does not load rejects the skin; its reason says so.
        const bool background = SectionAt(document, file.handle).name.starts_with("BACKGROUND");
        // Only the background's own image is left out: a mask that does not load has the key
        // "MaskBitmap" and is still reported. The prefix test above minds case and relies on
        // stored section names being upper case.
        if (findings.FaultOf(file.handle) || (background && file.key == "Bitmap")) continue;
        const SkinEntry* entry = EntryOf(document, file.handle, file.key);
        // A file given as "image=a.png" is reported under that spelling, although the loaders call
        // the key "Bitmap".
        const std::string key = entry != nullptr ? WrittenKey(lines, *entry) : file.key;
        warnings.push_back({file.handle, LineOf(document, file.handle, file.key), FileText(file, key)});
    }
    for (const SkinCheckFindings::Face& face : findings.faces()) {
        if (findings.FaultOf(face.handle)) continue;
        if (std::optional<std::string> text = FaceText(face)) {
            warnings.push_back({face.handle, LineOf(document, face.handle, "FontName"), *text});
        }
    }
    AddGraphWarnings(document, findings, skin, warnings);
    AddDescriptionWarning(document, skin, tree, warnings);
    AddLinkWarning(document, skin, warnings);
    AddTypoWarnings(document, lines, warnings);
    std::stable_sort(warnings.begin(), warnings.end(),
                     [](const SkinCheckWarning& a, const SkinCheckWarning& b) { return a.line < b.line; });
    return warnings;
}

}  // namespace ostrel
