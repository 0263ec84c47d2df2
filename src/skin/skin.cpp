#include "skin/skin.h"

#include "base/utf8_text.h"
#include "skin/draw_order.h"
#include "skin/skin_header_sections.h"

namespace ostrel {
namespace {

constexpr size_t kSkinPathMaxBytes = kSkinPathCapacity - 1;

// The drive and folder part of a path, with its last separator:
// "C:\Tools\skin\Blue\skin.ini" gives "C:\Tools\skin\Blue\".
std::string FolderOf(std::string_view path) {
    const size_t last = path.find_last_of("/\\");
    return last == std::string_view::npos ? std::string() : std::string(path.substr(0, last + 1));
}

int RunLoader(const SkinElementLoader& loader, SkinBuildContext& context, Skin& skin) {
    return loader ? loader(context, skin) : 1;
}

int LoadElements(SkinBuildContext& context, Skin& skin) {
    const SkinElementLoaders& loaders = context.loaders;
    for (const SkinElementLoader* loader : {&loaders.labels, &loaders.pictures, &loaders.graphs,
                                            &loaders.clocks, &loaders.scales, &loaders.buttons}) {
        if (!RunLoader(*loader, context, skin)) return 0;
    }
    return 1;
}

}  // namespace

std::unique_ptr<Skin> BuildSkin(SkinBuildContext& context, const std::string& iniPath) {
    auto skin = std::make_unique<Skin>();
    skin->iniPath = std::string(Utf8Prefix(iniPath, kSkinPathMaxBytes));
    skin->folder = FolderOf(skin->iniPath);
    LoadSkinInformation(context, *skin);
    LoadSkinConfig(context, *skin);
    LoadSkinBackground(context, *skin);
    // What a failed build loaded stays in the caches; the next release empties them.
    if (!LoadElements(context, *skin)) return nullptr;
    BuildDrawOrder(*skin);
    return skin;
}

void ReleaseSkin(std::unique_ptr<Skin> skin, SkinCaches& caches) {
    // The drawing order points into the element arrays: it goes first.
    if (skin) skin->drawOrder.clear();
    skin.reset();
    ReleaseSkinCaches(caches);
}

}  // namespace ostrel
