/*
 * Fills the information, config and background records of a Skin from the parsed document. Each
 * loader gets a section handle from FirstSection and reads its keys with defaults, so a missing
 * section needs no branch of its own. Icon and background files are looked up from skin.folder,
 * which must be set before these loaders run; a file that does not load is reported and loading
 * goes on.
 */
#include "skin/skin_header_sections.h"


#include "platform/image_decoder.h"
#include "skin/vga_colours.h"
#include "base/ascii_case.h"
#include "skin/element_rules.h"
#include "skin/image_cache.h"
#include "skin/skin_document.h"
#include "skin/skin_text_limit.h"

namespace ostrel {
namespace {

constexpr int kSkinIconSize = 16;

// The handle of the first section of the word, or 0 (which reads defaults).
int FirstSection(const SkinDocument& document, std::string_view word) {
    int cursor = 0;
    // A miss leaves cursor at 0, so the result can be ignored. Sorting puts INFORMATION#00000002
    // before INFORMATION#00000007, so the first hit is the earlier one in the file.
    NextSection(document, word, cursor);
    return cursor;
}

// The limit counts as the file did: 99 characters of a UTF-8 file, but only 49 two-byte characters
// of a Shift_JIS one (98 bytes).
std::string SkinText(const SkinDocument& document, int handle, std::string_view key) {
    return std::string(
        SkinTextPrefix(GetString(document, key, handle, ""), document.encoding, kSkinTextLimit));
}

Surface LoadSkinIcon(SkinBuildContext& context, const Skin& skin, const char* name) {
    Surface icon;
    const std::string file = ResolveSkinFile(context.tree, skin.folder, name);
    if (file.empty() || !context.decoder.DecodeIcon(file, kSkinIconSize, icon)) return Surface();
    return icon;
}

}  // namespace

// The text is compared, not read as a number: "500" gives 2 and "1000" gives 4, while "250", "750"
// or an empty text gives 1. 0 stands for no redraws.
int CycleFromText(std::string_view text) {
    if (EqualsIgnoreAsciiCase(text, "None")) return 0;
    if (EqualsIgnoreAsciiCase(text, "1000")) return 4;
    if (EqualsIgnoreAsciiCase(text, "500")) return 2;
    return 1;
}

int MaxNetSpeedModeFromText(std::string_view text) {
    return EqualsIgnoreAsciiCase(text, "Sync") ? 1 : 0;
}

void LoadSkinInformation(SkinBuildContext& context, Skin& skin) {
    const SkinDocument& document = context.document;
    const int handle = FirstSection(document, "Information");
    SkinInformation& info = skin.information;
    info.skinName = SkinText(document, handle, "SkinName");
    info.author = SkinText(document, handle, "Author");
    info.url = SkinText(document, handle, "Url");
    info.description = SkinText(document, handle, "Description");
    // Without an Icon key the name is empty and names the folder, not a file.
    const char* iconName = GetString(document, "Icon", handle, "");
    info.icon = LoadSkinIcon(context, skin, iconName);
    // Loaded a second time because ReduceToVgaColours below changes its surface, and info.icon
    // must keep its full colours.
    info.iconVga = LoadSkinIcon(context, skin, iconName);
    if (info.icon.empty()) ReportFileNotLoaded(context, skin.folder, handle, "Icon", iconName);
    ReduceToVgaColours(info.iconVga);
}

void LoadSkinConfig(SkinBuildContext& context, Skin& skin) {
    const SkinDocument& document = context.document;
    const int handle = FirstSection(document, "Config");
    skin.config.cycle = CycleFromText(GetString(document, "Cycle", handle, "250"));
    skin.config.maxNetSpeedMode =
        MaxNetSpeedModeFromText(GetString(document, "MaxNetSpeed", handle, "Auto"));
}

void LoadSkinBackground(SkinBuildContext& context, Skin& skin) {
    const SkinDocument& document = context.document;
    const int handle = FirstSection(document, "Background");
    SkinBackground& background = skin.background;
    // GetColor yields 0 to 16777215 for a present key, so -1 cannot be mistaken for a colour.
    background.transColor = GetColor(document, "TransColor", handle, -1);
    // GetString takes the "MaskImage" and "Image" spellings too.
    const char* mask = GetString(document, "MaskBitmap", handle, nullptr);
    const char* image = GetString(document, "Bitmap", handle, nullptr);
    // A null image means the key is absent, and a std::string must not be built from null.
    background.name = image != nullptr ? image : "";
    background.image = LoadSkinImage(context.caches.images, context.tree, context.decoder, mask,
                                     skin.folder, image, background.transColor);
    if (background.image == nullptr) {
        ReportFileNotLoaded(context, skin.folder, handle, "Bitmap", image);
    } else if (mask != nullptr && ResolveSkinFile(context.tree, skin.folder, mask).empty()) {
        // The image loads without its mask, keyed or opaque where the mask would cut it out.
        ReportFileNotLoaded(context, skin.folder, handle, "MaskBitmap", mask);
    }
}

}  // namespace ostrel
