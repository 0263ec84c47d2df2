#include "skin_check.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/qt/qt_font_provider.h"
#include "platform/qt/qt_image_decoder.h"
#include "base/ascii_case.h"
#include "skin/image_cache.h"
#include "skin/skin.h"
#include "skin/skin_diagnostics.h"
#include "skin/skin_document.h"
#include "skinshot.h"

namespace ostrel {
namespace {

// Faults by section handle, as the loaders report them.
class RejectedSections final : public SkinDiagnostics {
public:
    explicit RejectedSections(size_t sectionCount) : faults_(sectionCount + 1) {}
    void SectionRejected(int handle, SectionFault fault) override {
        if (handle > 0 && static_cast<size_t>(handle) < faults_.size()) faults_[handle] = fault;
    }
    std::optional<SectionFault> FaultOf(int handle) const { return faults_[handle]; }

private:
    std::vector<std::optional<SectionFault>> faults_;
};

// The sections the monitor reads only the first of, and the element kinds.
constexpr std::string_view kFirstOnly[] = {"Information", "Config", "Background"};
constexpr std::string_view kElementKinds[] = {"Label", "Picture", "Graph",
                                              "Clock", "Scale",   "Button"};

const SkinSection& SectionAt(const SkinDocument& document, int handle) {
    return document.sections[static_cast<size_t>(handle) - 1];
}

// As NextSection matches names: stored names are upper case.
bool NameBegins(const SkinSection& section, std::string_view word) {
    return section.name.starts_with(AsciiUpperCopy(word));
}

int FirstSection(const SkinDocument& document, std::string_view word) {
    int cursor = 0;
    NextSection(document, word, cursor);
    return cursor;
}

// The name between the brackets as the author wrote it; the stored upper-cased
// one when the header does not begin its line (the rest of a very long line).
std::string WrittenName(const std::vector<std::string_view>& lines, const SkinSection& section,
                        SkinTextEncoding encoding) {
    if (section.line >= 1 && static_cast<size_t>(section.line) <= lines.size()) {
        std::string_view line = lines[static_cast<size_t>(section.line) - 1];
        line = SkinLineText(TakeSkinLinePiece(line, encoding));
        if (!line.empty() && line[0] == '[') return std::string(SkinSectionHeaderName(line));
    }
    return section.name.substr(0, section.name.rfind('#'));
}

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

// Why a section that no loader looked at is left out, or nothing when it is read.
std::optional<std::string> UnreadReason(const SkinDocument& document, int handle,
                                        const Skin& skin) {
    const SkinSection& section = SectionAt(document, handle);
    for (std::string_view word : kFirstOnly) {
        if (!NameBegins(section, word)) continue;
        const int first = FirstSection(document, word);
        if (first != handle) {
            return "only one [" + std::string(word) + "] section is read, the one at line " +
                   std::to_string(SectionAt(document, first).line);
        }
        if (word == "Background" && skin.background.image == nullptr) {
            return Quoting(document, handle,
                           "Bitmap is missing or does not load, and the window is drawn on it",
                           "Bitmap");
        }
        return std::nullopt;
    }
    for (std::string_view word : kElementKinds) {
        if (NameBegins(section, word)) return std::nullopt;
    }
    return std::string(
        "the name begins with no kind of section the monitor reads (Information, "
        "Config, Background, Label, Picture, Graph, Clock, Scale, Button)");
}

// Section handles in file order: by line, and by header number within a line.
std::vector<int> FileOrder(const SkinDocument& document) {
    std::vector<int> order(document.sections.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i) + 1;
    const auto number = [](const SkinSection& s) { return s.name.substr(s.name.rfind('#')); };
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const SkinSection& x = SectionAt(document, a);
        const SkinSection& y = SectionAt(document, b);
        return x.line != y.line ? x.line < y.line : number(x) < number(y);
    });
    return order;
}

void ReportSections(const std::string& iniPath, std::string_view text, const SkinDocument& document,
                    const RejectedSections& rejected, const Skin& skin, const ImageCache& images,
                    SkinCheckReport& report) {
    const std::vector<std::string_view> lines = SplitLines(text);
    for (int handle : FileOrder(document)) {
        const SkinSection& section = SectionAt(document, handle);
        std::optional<std::string> reason;
        if (const std::optional<SectionFault> fault = rejected.FaultOf(handle)) {
            reason = Quoting(document, handle, SectionFaultText(*fault), SectionFaultKey(*fault));
        } else {
            reason = UnreadReason(document, handle, skin);
        }
        report.text += iniPath + ":" + std::to_string(section.line) + ": [" +
                       WrittenName(lines, section, document.encoding) + "] " +
                       (reason ? "rejected: " + *reason : std::string("accepted")) + "\n";
        if (reason) ++report.rejected;
    }
    if (FirstSection(document, "Background") == 0) {
        report.text +=
            iniPath + ": no [Background] section, and the window is drawn on its Bitmap\n";
        ++report.rejected;
    }
    report.text += ImageBudgetWarnings(images, iniPath);
    const size_t count = document.sections.size();
    report.text += iniPath + ": " + std::to_string(count) +
                   (count == 1 ? " section, " : " sections, ") + std::to_string(report.rejected) +
                   " rejected\n";
}

}  // namespace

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
    RejectedSections rejected(document.sections.size());
    SkinCaches caches;
    QtImageDecoder decoder;
    QtFontProvider fonts;
    std::unique_ptr<Skin> skin =
        BuildSkinOf(document, absolute, caches, decoder, fonts, &rejected, problem);
    if (!skin) return 0;
    report = SkinCheckReport();
    ReportSections(iniPath, text, document, rejected, *skin, caches.images, report);
    ReleaseSkin(std::move(skin), caches);
    return 1;
}

}  // namespace ostrel
