#pragma once
#include <string>
#include <string_view>

#include "fakes/fake_file_system.h"
#include "fakes/fake_font_provider.h"
#include "fakes/fake_image_decoder.h"
#include "skin/skin.h"
#include "skin/skin_document.h"

namespace ostrel::test {

// A skin folder "/skins/Blue/" in memory, for running element loaders over a
// few sections of skin.ini text.
class SkinSections {
public:
    static constexpr std::string_view kFolder = "/skins/Blue/";

    SkinSections() { skin.folder = std::string(kFolder); }

    // An image file in the skin folder that decodes to `image`.
    void AddImage(std::string_view name, const Surface& image) {
        const std::string path = std::string(kFolder) + std::string(name);
        files.files[path] = "image";
        decoder.files[path] = image;
    }

    // Replaces the document by `text` and empties the skin's element arrays.
    void Use(std::string_view text) {
        ReleaseSkinDocument(document);
        AddSkinDocumentText(document, text);
        skin = Skin();
        skin.folder = std::string(kFolder);
    }

    // The first loaded image of the name, as the image cache holds it.
    const Surface* CachedImage(std::string_view name) const {
        const std::string path = std::string(kFolder) + std::string(name);
        for (const ImageCacheEntry& entry : caches.images.entries) {
            if (entry.path == path) return entry.image.get();
        }
        return nullptr;
    }

    SkinDocument document;
    FakeFileSystem files;
    FakeImageDecoder decoder;
    FakeFontProvider fonts;
    SkinCaches caches;
    SkinBuildContext context{document, SkinFolderTree{files, "/skins/"}, decoder, fonts, caches,
                             SkinElementLoaders{}};
    Skin skin;
};

}  // namespace ostrel::test
