/*
 * Checks one skin file and writes a text report saying, section by section, what was accepted,
 * what was rejected and why. The text is decoded and parsed, then the skin is built with a
 * findings object that collects what the loaders noticed. The report combines those findings with
 * rules applied here to sections no loader faulted, such as duplicates and unknown names. Sections
 * are known throughout by handles, which are their positions in the document counted from 1. Skin
 * and image cache must stay alive until the report is complete.
 */
#include "skin_check.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/ascii_case.h"
#include "platform/file_system.h"
#include "platform/font_provider.h"
#include "platform/image_decoder.h"
#include "platform/ui_texts.h"
#include "skin/image_cache.h"
#include "skin/skin.h"
#include "skin/skin_diagnostics.h"
#include "skin/skin_document.h"
#include "skin/skin_file_path.h"
#include "skin_check_findings.h"
#include "skin_keys.h"
#include "skinshot.h"
#include "skinshot_platform.h"

namespace ostrel {
namespace {

// The sections the monitor reads only the first of, and the element kinds.
constexpr std::string_view kFirstOnly[] = {"Information", "Config", "Background"};
// Matched as the beginning of a section name. The message in UnreadReason spells these kinds out
// again, so a new kind has to be added in both places.
constexpr std::string_view kElementKinds[] = {"Label", "Picture", "Graph",
                                              "Clock", "Scale",   "Button"};

// Handle 1 is the first element. Handle 0 stands for no section and must not be passed, since the
// subtraction would wrap to a huge index.
const SkinSection& SectionAt(const SkinDocument& document, int handle) {
    return document.sections[static_cast<size_t>(handle) - 1];
}

// As NextSection matches names: stored names are upper case.
bool NameBegins(const SkinSection& section, std::string_view word) {
    return section.name.starts_with(AsciiUpperCopy(word));
}

// The cursor starts at 0, and if it is still 0 afterwards callers take it that no section matches.
int FirstSection(const SkinDocument& document, std::string_view word) {
    int cursor = 0;
    NextSection(document, word, cursor);
    return cursor;
}

// The name between the brackets as the author wrote it; the stored upper-cased
// one when the header does not begin its line (the rest of a very long line).
std::string WrittenName(const std::vector<std::string_view>& lines, const SkinSection& section,
                        SkinTextEncoding encoding) {
    // Section lines count from 1, so the range is tested before 1 is subtracted.
    if (section.line >= 1 && static_cast<size_t>(section.line) <= lines.size()) {
        std::string_view line = lines[static_cast<size_t>(section.line) - 1];
        line = SkinLineText(TakeSkinLinePiece(line, encoding));
        if (!line.empty() && line[0] == '[') return std::string(SkinSectionHeaderName(line));
    }
    // Stored names end in '#' and a number. Cutting at the last '#' keeps one the author put in
    // the name itself.
    return section.name.substr(0, section.name.rfind('#'));
}

// The pieces point into the given text, which must outlive them. A final newline adds no empty
// line: "a\nb\n" gives two pieces, while an empty line in the middle is kept so that line numbers
// stay right.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The reason, quoting the key's value where the section gives one.
std::string Quoting(const SkinDocument& document, int handle, std::string_view text,
                    std::string_view key) {
    std::string reason(text);
    if (const char* value = GetString(document, key, handle, nullptr)) {
        reason.append(" (").append(key).append("=").append(value).append(")");
    }
    return reason;
}

// Why the background image is not there: the loader told whether its file is.
std::string BackgroundFault(const SkinCheckFindings& findings, int handle) {
    // Called once the background image is known to be absent, so a file that was found is reported
    // as one that does not load. No Bitmap entry for this section means the key was not given.
    for (const SkinCheckFindings::File& file : findings.files()) {
        if (file.handle != handle || file.key != "Bitmap") continue;
        return file.found ? "Bitmap does not load as an image, and the window is drawn on it"
                          : "Bitmap names no file of the skin, and the window is drawn on it";
    }
    return "Bitmap is missing, and the window is drawn on it";
}

// Why a section that no loader looked at is left out, or nothing when it is read.
std::optional<std::string> UnreadReason(const SkinDocument& document, int handle,
                                        const SkinCheckFindings& findings, const Skin& skin) {
    const SkinSection& section = SectionAt(document, handle);
    for (std::string_view word : kFirstOnly) {
        if (!NameBegins(section, word)) continue;
        const int first = FirstSection(document, word);
        if (first != handle) {
            return "only one [" + std::string(word) + "] section is read, the one at line " +
                   std::to_string(SectionAt(document, first).line);
        }
        if (word == "Background" && skin.background.image == nullptr) {
            return Quoting(document, handle, BackgroundFault(findings, handle), "Bitmap");
        }
        return std::nullopt;
    }
    // An element kind passes on its name alone, because ReportSections asks the findings for a
    // loader's fault before it comes here.
    for (std::string_view word : kElementKinds) {
        if (NameBegins(section, word)) return std::nullopt;
    }
    std::string reason =
        "the name begins with no kind of section the monitor reads (Information, "
        "Config, Background, Label, Picture, Graph, Clock, Scale, Button)";
    const std::string stored = section.name.substr(0, section.name.rfind('#'));
    if (const std::optional<std::string_view> meant = LikelyMeantKind(stored)) {
        reason.append("; ").append(*meant).append(" was meant?");
    }
    return reason;
}

// Section handles in file order: by line, and by header number within a line.
std::vector<int> FileOrder(const SkinDocument& document) {
    std::vector<int> order(document.sections.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i) + 1;
    // The numbers are compared as text, '#' included, which gives numeric order only between
    // numbers of equal length. The name must contain a '#', or substr throws.
    const auto number = [](const SkinSection& s) { return s.name.substr(s.name.rfind('#')); };
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const SkinSection& x = SectionAt(document, a);
        const SkinSection& y = SectionAt(document, b);
        return x.line != y.line ? x.line < y.line : number(x) < number(y);
    });
    return order;
}

// What the program reads of the skin before any section: its name, its author
// and the encoding the file was decoded in.
void ReportInformation(const std::string& iniPath, const Skin& skin, SkinTextEncoding encoding,
                       SkinCheckReport& report) {
    // An empty value ends the line right after the colon, with no trailing blank.
    const auto field = [&](const char* name, const std::string& value) {
        report.text += iniPath + ": " + name + ":" + (value.empty() ? "" : " " + value) + "\n";
    };
    field("SkinName", skin.information.skinName);
    field("Author", skin.information.author);
    report.text += iniPath + ": read as " + std::string(SkinTextEncodingName(encoding)) + "\n";
}

void ReportSections(const std::string& iniPath, const std::vector<std::string_view>& lines,
                    const SkinDocument& document, const SkinCheckFindings& findings,
                    const std::vector<SkinCheckWarning>& warnings, const Skin& skin,
                    const ImageCache& images, SkinCheckReport& report) {
    for (int handle : FileOrder(document)) {
        const SkinSection& section = SectionAt(document, handle);
        std::optional<std::string> reason;
        // A fault recorded by a loader comes first, as it is more exact than what can be told from
        // the section's name.
        if (const std::optional<SectionFault> fault = findings.FaultOf(handle)) {
            reason = Quoting(document, handle, SectionFaultText(*fault), SectionFaultKey(*fault));
        } else {
            reason = UnreadReason(document, handle, findings, skin);
        }
        report.text += iniPath + ":" + std::to_string(section.line) + ": [" +
                       WrittenName(lines, section, document.encoding) + "] " +
                       (reason ? "rejected: " + *reason : std::string("accepted")) + "\n";
        if (reason) ++report.rejected;
        // Warnings are printed straight below their section, even a rejected one. One whose handle
        // is no section of the document would be neither printed nor counted.
        for (const SkinCheckWarning& warning : warnings) {
            if (warning.handle != handle) continue;
            report.text += iniPath + ":" + std::to_string(warning.line) + ": warning: " +
                           warning.text + "\n";
            ++report.warnings;
        }
    }
    // The missing background counts as a rejection though no section stands for it, so a file with
    // one accepted section can end in "1 section, 1 rejected".
    if (FirstSection(document, "Background") == 0) {
        report.text +=
            iniPath + ": no [Background] section, and the window is drawn on its Bitmap\n";
        ++report.rejected;
    }
    for (const std::string& line : ImageBudgetWarnings(images, iniPath, UiTexts())) {
        report.text += line + "\n";
        ++report.warnings;
    }
    // The totals come last because the background test and the image warnings above still raise
    // the counts.
    const size_t count = document.sections.size();
    report.text += iniPath + ": " + std::to_string(count) +
                   (count == 1 ? " section, " : " sections, ") + std::to_string(report.rejected) +
                   " rejected, " + std::to_string(report.warnings) +
                   (report.warnings == 1 ? " warning\n" : " warnings\n");
}

}  // namespace

// Returns 1 once a report is made, even if it lists rejections, and 0 when the path, the reading
// or the building fails. On failure the caller's report is left as it was.
int CheckSkin(const std::string& iniPath, SkinCheckReport& report, std::string& problem) {
    std::string absolute;
    std::string text;
    SkinTextEncoding encoding = SkinTextEncoding::Utf8;
    if (!AbsoluteIniPath(iniPath, absolute, problem) ||
        !ReadSkinIniText(absolute, text, encoding, problem)) {
        return 0;
    }
    SkinDocument document;
    AddSkinDocumentText(document, text, encoding);
    // Sized by the number of sections, so the text has to be added to the document first.
    SkinCheckFindings findings(document.sections.size());
    SkinCaches caches;
    SkinshotPlatform& platform = TheSkinshotPlatform();
    std::unique_ptr<Skin> skin = BuildSkinOf(document, absolute, caches, platform.Decoder(),
                                             platform.Fonts(), &findings, problem);
    if (!skin) return 0;
    const SkinFolderTree tree{platform.Files(), SkinTreeRootFor(skin->folder)};
    // These views point into text, which must not change while the warnings and the report use
    // them.
    const std::vector<std::string_view> lines = SplitLines(text);
    const std::vector<SkinCheckWarning> warnings =
        SkinCheckWarnings(document, findings, *skin, tree, lines);
    // The counts are only ever added to, so a report used before has to be cleared here.
    report = SkinCheckReport();
    ReportInformation(iniPath, *skin, encoding, report);
    ReportSections(iniPath, lines, document, findings, warnings, *skin, caches.images, report);
    // Released last: the report reads the skin's fields and the image cache.
    ReleaseSkin(std::move(skin), caches);
    return 1;
}

}  // namespace ostrel
