// Skin folders change between two activations: an image a user edits, a
// download that breaks off. The next activation decodes afresh; an element
// whose image no longer decodes draws nothing, and the others still draw.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>

#include "render/label_content.h"
#include "render/label_painter.h"
#include "platform/linux/iconv_text_codec.h"
#include "platform/linux/posix_file_system.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_font_provider.h"
#include "platform/qt/qt_image_decoder.h"
#include "skin/label_loader.h"
#include "skin/skin.h"
#include "skin/skin_document.h"
#include "support/fresh_store.h"
#include "support/temp_dir.h"

namespace ostrel {
namespace {

// Fully opaque, so a strip pixel drawn on a clear frame keeps this exact value and CountPixels can
// search for it.
constexpr uint32_t kDigitColour = 0xFF20C020u;

// Returns void because ASSERT_TRUE needs that. The fill stores argb unchanged, and save picks the
// format from the path's suffix.
void SavePng(const std::string& path, int width, int height, uint32_t argb) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(argb);
    ASSERT_TRUE(image.save(QString::fromStdString(path)));
}

int CountPixels(const Surface& frame, uint32_t argb) {
    int count = 0;
    for (uint32_t pixel : frame.pixels) count += pixel == argb;
    return count;
}

// Looks at the alpha byte alone: 0xFF20C020 >> 24 is 0xFF and counts, while a pixel left fully
// transparent gives 0.
int CountInked(const Surface& frame) {
    int count = 0;
    for (uint32_t pixel : frame.pixels) count += (pixel >> 24) != 0;
    return count;
}

// Keeps one decoder and one set of caches across activations, so a second Activate meets whatever
// the first left in them.
struct Activation {
    PosixFileSystem files;
    IconvTextCodec codec;
    QtImageDecoder decoder;
    QtFontProvider fonts;
    SkinCaches caches;
    SkinDocument document;
    std::unique_ptr<Skin> skin;

    // The old skin goes back to the caches before the document is reread and a new skin built. On
    // the first call there is no skin yet and a null pointer is passed. Pointers into the old
    // skin's labels are invalid afterwards.
    void Activate(const std::string& root, const std::string& ini) {
        ReleaseSkin(std::move(skin), caches);
        ReleaseSkinDocument(document);
        ASSERT_EQ(ReadSkinDocument(document, files, codec, ini), 1);
        SkinBuildContext context{document, SkinFolderTree{files, root}, decoder, fonts, caches, {}};
        context.loaders.labels = LoadLabels;
        skin = BuildSkin(context, ini);
        ASSERT_NE(skin, nullptr);
        ASSERT_EQ(skin->labels.size(), 2u);
    }
    // The frame of one label on a clear background.
    Surface Draw(const LabelElement& label, const MetricStore& store) {
        Surface frame(80, 20);
        const auto canvas = QtCanvasFactory().CreateCanvas(frame);
        DrawLabel(label, store, skin->config, frame, *canvas);
        return frame;
    }
};

TEST(SkinReactivation, AnImageTurnedToGarbageDropsOnlyItsElement) {
    test::TempDir dir;
    const std::string root = dir.file("skin/");
    const std::string ini = dir.write("skin/Swap/skin.ini",
                                      "[Background]\nBitmap=back.png\n"
                                      "[LabelCpu]\nFunction=CpuUsage\nStyle=Bitmap\n"
                                      "FontBitmap=digits.png\n"
                                      "[LabelUser]\nFunction=UserName\nFontName=DejaVu Sans\n");
    SavePng(dir.file("skin/Swap/back.png"), 80, 20, 0xFF000000u);
    // One flat colour over all 44 by 6 pixels, so the check does not depend on which digits are
    // drawn.
    SavePng(dir.file("skin/Swap/digits.png"), 11 * 4, 6, kDigitColour);
    const auto store = test::FreshStore();
    store->cpuHistoryIndex = 1;
    store->cpuHistory[1] = 42;
    store->userName = "ostrel";

    Activation activation;
    activation.Activate(root, ini);
    const LabelElement* cpu = &activation.skin->labels[0];
    ASSERT_NE(cpu->fontStrip, nullptr);
    EXPECT_GT(CountPixels(activation.Draw(*cpu, *store), kDigitColour), 0);

    // Half a file and then noise, as a broken download leaves it.
    const std::string png = test::ReadWholeFile(dir.file("skin/Swap/digits.png"));
    // The path stays the same and the first half of the bytes is intact, so only decoding the file
    // again can reveal the damage.
    dir.write("skin/Swap/digits.png", png.substr(0, png.size() / 2) + std::string(300, '\x5a'));
    activation.Activate(root, ini);

    ASSERT_NE(activation.skin->background.image, nullptr);
    // Activate replaced the skin, so the label is fetched again.
    cpu = &activation.skin->labels[0];
    EXPECT_EQ(cpu->fontStrip, nullptr);
    EXPECT_EQ(CountInked(activation.Draw(*cpu, *store)), 0);
    // This label names a font instead of a FontBitmap, so the broken strip must not affect it.
    EXPECT_GT(CountInked(activation.Draw(activation.skin->labels[1], *store)), 0);
    ReleaseSkin(std::move(activation.skin), activation.caches);
}

}  // namespace
}  // namespace ostrel
