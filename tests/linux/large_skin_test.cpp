// A skin from the internet may ask for any number of elements. Loading one is
// bounded by the skin file cap: a file of at most 1 MiB gives at most 131 072
// sections, and every element and text it yields has a fixed upper size, so a
// skin never takes more than a few tens of megabytes, however it is written.
#include <gtest/gtest.h>
#include <malloc.h>

#include <memory>
#include <string>

#include "fakes/fake_font_provider.h"
#include "fakes/fake_image_decoder.h"
#include "platform/linux/iconv_text_codec.h"
#include "platform/linux/posix_file_system.h"
#include "skin/label_loader.h"
#include "skin/skin.h"
#include "skin/skin_document.h"
#include "support/large_skins.h"
#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

// What a loaded skin may hold on the heap, document and caches included.
constexpr size_t kSkinHeapBound = 64u << 20;

size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

TEST(LargeSkin, LoadsEverySectionWithinTheHeapBound) {
    const struct {
        const char* what;
        std::string ini;
        size_t labels;
    } cases[] = {
        {"10 000 labels", ManyLabelsSkin(10000), 10000},
        {"a 1 000 000 byte line", LongLineSkin(1000000), 2},
        {"the cap full of sections", CapFullOfLabels(), kSkinFileMaxBytes / 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string ini = dir.write("skin/Big/skin.ini", c.ini);
        dir.write("skin/Big/back.png", "image");
        PosixFileSystem files;
        IconvTextCodec codec;
        FakeImageDecoder decoder;
        decoder.files[dir.file("skin/Big/back.png")] = Surface(200, 50, 0xFF000000u);
        FakeFontProvider fonts;

        const size_t before = HeapInUse();
        SkinDocument document;
        ASSERT_EQ(ReadSkinDocument(document, files, codec, ini), 1);
        SkinCaches caches;
        SkinBuildContext context{document, SkinFolderTree{files, dir.file("skin/")}, decoder,
                                 fonts, caches, SkinElementLoaders{}};
        context.loaders.labels = LoadLabels;
        std::unique_ptr<Skin> skin = BuildSkin(context, ini);
        const size_t grown = HeapInUse() - before;

        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->labels.size(), c.labels);
        EXPECT_EQ(skin->drawOrder.size(), c.labels);
        for (const LabelElement& label : skin->labels) {
            ASSERT_LE(label.format.size(), kSkinTextLimit);
        }
        EXPECT_LE(grown, kSkinHeapBound);
        ReleaseSkin(std::move(skin), caches);
        ReleaseSkinDocument(document);
    }
}

}  // namespace
}  // namespace ostrel::test
