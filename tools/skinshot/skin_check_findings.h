#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/font_provider.h"
#include "skin/skin_diagnostics.h"

namespace ostrel {

struct Skin;
struct SkinDocument;
struct SkinFolderTree;

// What the loaders told while a skin built: why sections were rejected,
// which files did not load, and in what face each text label draws.
class SkinCheckFindings final : public SkinDiagnostics {
public:
    explicit SkinCheckFindings(size_t sectionCount) : faults_(sectionCount + 1) {}

    void SectionRejected(int handle, SectionFault fault) override;
    void FileNotLoaded(int handle, std::string_view key, std::string_view name,
                       int found) override;
    void FontMade(int handle, std::string_view face, const SkinFont& font) override;

    std::optional<SectionFault> FaultOf(int handle) const { return faults_[handle]; }

    struct File {
        int handle;
        std::string key;
        std::string name;
        int found;
    };
    struct Face {
        int handle;
        std::string face;
        FontStatus status;
        FontFaceMatch match;
        std::string usedFace;
    };
    const std::vector<File>& files() const { return files_; }
    const std::vector<Face>& faces() const { return faces_; }

private:
    std::vector<std::optional<SectionFault>> faults_;
    std::vector<File> files_;
    std::vector<Face> faces_;
};

// One warning: the line it is about and what it says, without the path.
struct SkinCheckWarning {
    int handle;
    int line;
    std::string text;
};

// Everything about a built skin that makes it look other than its author
// meant though it loads: files that do not load, fonts drawn in another face
// or not at all, line graphs that cannot draw, a description file that is not
// there, a home page link that opens nothing, and keys that look like typos of
// known ones. Sections the loaders
// rejected get only the typo warnings (a typo is often why). In section and
// line order.
std::vector<SkinCheckWarning> SkinCheckWarnings(const SkinDocument& document,
                                                const SkinCheckFindings& findings,
                                                const Skin& skin, const SkinFolderTree& tree,
                                                const std::vector<std::string_view>& lines);

}  // namespace ostrel
