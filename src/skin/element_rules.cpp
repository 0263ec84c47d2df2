/*
 * Holds the key reading and range checks that the element loaders share, so that the same key
 * follows the same rule in different sections. Readers that can reject return 0 without reporting;
 * the loader then picks the fault and passes it to RejectSection. Missing images are reported from
 * here but do not reject a section.
 */
#include "skin/element_rules.h"

#include "base/ascii_case.h"
#include "base/text_int.h"
#include "metrics/performance_counters.h"
#include "skin/image_cache.h"
#include "skin/skin.h"
#include "skin/skin_document.h"
#include "skin/skin_file_path.h"

namespace ostrel {
namespace {

constexpr int kMaxInterfaceNumber = 20;
constexpr int kMaxDiskNumber = 26;

}  // namespace

int RejectSection(const SkinBuildContext& context, int handle, SectionFault fault) {
    if (context.diagnostics != nullptr) context.diagnostics->SectionRejected(handle, fault);
    return 0;
}

void ReadElementHeader(const SkinDocument& document, int handle, int index, ElementHeader& header) {
    header.index = index;
    header.zOrder = GetInt(document, "ZOrder", handle, 0);
}

Point ReadElementPosition(const SkinDocument& document, int handle) {
    return Point{GetInt(document, "Xpos", handle, 0), GetInt(document, "Ypos", handle, 0)};
}

int ReadCpuSelector(const SkinDocument& document, int handle, int& cpu) {
    const char* text = GetString(document, "Cpu", handle, nullptr);
    if (text == nullptr) {
        cpu = -1;
        return 1;
    }
    cpu = EqualsIgnoreAsciiCase(text, "Total") ? 0 : TextToInt(text);
    // A written negative number fails here, although an absent key passes with -1: the whole
    // system can be chosen only by leaving Cpu out.
    return cpu >= 0 && cpu <= MaxCounterProcessors ? 1 : 0;
}

int ReadInterfaceSelector(const SkinDocument& document, int handle, Skin& skin, int& number) {
    number = GetInt(document, "Interface", handle, 1);
    if (number < 1 || number > kMaxInterfaceNumber) return 0;
    // Keeps the highest number seen: interfaces 3 and then 1 leave the count at 3.
    if (number > skin.shownInterfaceCount) skin.shownInterfaceCount = number;
    return 1;
}

int ReadDiskSelector(const SkinDocument& document, int handle, int& number) {
    number = GetInt(document, "Disk", handle, 1);
    return number >= 1 && number <= kMaxDiskNumber ? 1 : 0;
}

int ReadElementAlpha(const SkinDocument& document, int handle, int& alpha) {
    alpha = GetInt(document, "Alpha", handle, 255);
    if (alpha <= 0) return 0;
    // Too large is clamped rather than rejected, so 300 becomes 255 and MakeArgb, which keeps the
    // low eight bits, does not wrap it to 44.
    if (alpha > 255) alpha = 255;
    return 1;
}

// Swaps the red and blue bytes: colour 0x112233 with alpha 255 has red 0x33, green 0x22 and blue
// 0x11, and gives 0xFF332211. Bits above the low 24 of the colour are dropped.
uint32_t MakeArgb(int colour, int alpha) {
    const uint32_t c = static_cast<uint32_t>(colour);
    const uint32_t red = c & 0xFFu;
    const uint32_t green = (c >> 8) & 0xFFu;
    const uint32_t blue = (c >> 16) & 0xFFu;
    return (static_cast<uint32_t>(alpha & 0xFF) << 24) | (red << 16) | (green << 8) | blue;
}

void ReportFileNotLoaded(const SkinBuildContext& context, std::string_view folder, int handle,
                         std::string_view key, const char* name) {
    // A key that is absent or empty names no file, so there is nothing to report.
    if (context.diagnostics == nullptr || name == nullptr || name[0] == '\0') return;
    // The path is resolved again to tell a file that is not there (0) from one that is there but
    // did not load (1).
    const int found = ResolveSkinFile(context.tree, folder, name).empty() ? 0 : 1;
    context.diagnostics->FileNotLoaded(handle, key, name, found);
}

const Surface* LoadElementImage(SkinBuildContext& context, const Skin& skin, int handle,
                                std::string_view key) {
    const char* name = GetString(context.document, key, handle, nullptr);
    const Surface* image = LoadSkinImage(context.caches.images, context.tree, context.decoder,
                                         nullptr, skin.folder, name, -1);
    if (image == nullptr) ReportFileNotLoaded(context, skin.folder, handle, key, name);
    return image;
}

}  // namespace ostrel
