// Reading and building skins far larger than any real one, with the real file
// system, decoder and fonts: how long the worst skin file keeps the program
// busy at activation.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/linux/iconv_text_codec.h"
#include "platform/linux/posix_file_system.h"
#include "platform/qt/qt_font_provider.h"
#include "platform/qt/qt_image_decoder.h"
#include "skin/label_loader.h"
#include "skin/skin.h"
#include "skin/skin_document.h"
#include "support/large_skins.h"

namespace ostrel {
namespace {

// A skin folder holding the skin.ini and its background, removed afterwards.
class SkinFolder {
public:
    // Lays out root/Big/skin.ini with back.png beside it. The root is stored with its trailing
    // slash because the paths here and in ini() are made by plain string joining, and the skin
    // folder tree in BuildOnce gets the same string.
    explicit SkinFolder(const std::string& ini) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ostrel-bench-XXXXXX").string();
        // mkdtemp writes the final name into the string's own buffer, so pattern holds the real
        // folder by the time the slash is added.
        root_ = mkdtemp(pattern.data()) ? pattern + "/" : std::string();
        std::filesystem::create_directories(root_ + "Big");
        std::ofstream(root_ + "Big/skin.ini", std::ios::binary) << ini;
        QImage(200, 50, QImage::Format_ARGB32).save(QString::fromStdString(root_ + "Big/back.png"));
    }
    ~SkinFolder() { std::filesystem::remove_all(root_); }
    const std::string& root() const { return root_; }
    std::string ini() const { return root_ + "Big/skin.ini"; }

private:
    std::string root_;
};

// One complete activation, from reading the file to releasing the skin. Document and caches are
// new on each call, so no build profits from what an earlier one cached there; only the fonts and
// the decoder are passed in and carry over.
void BuildOnce(const SkinFolder& folder, FontProvider& fonts, ImageDecoder& decoder,
               benchmark::State& state) {
    PosixFileSystem files;
    IconvTextCodec codec;
    SkinDocument document;
    ReadSkinDocument(document, files, codec, folder.ini());
    SkinCaches caches;
    SkinBuildContext context{document, SkinFolderTree{files, folder.root()}, decoder, fonts,
                             caches, SkinElementLoaders{}};
    // The other loaders stay at their defaults from the empty SkinElementLoaders, so labels are
    // the one kind of element given a loader here.
    context.loaders.labels = LoadLabels;
    std::unique_ptr<Skin> skin = BuildSkin(context, folder.ini());
    if (!skin) state.SkipWithError("the skin did not build");
    benchmark::DoNotOptimize(skin.get());
    // The skin goes back through the same caches it was built with, while they still exist. This
    // release is part of the measured time.
    ReleaseSkin(std::move(skin), caches);
}

// The folder is written once, before the loop, so creating the files is not timed, while reading
// them is repeated in each iteration.
void RunBuilds(benchmark::State& state, const std::string& ini) {
    const SkinFolder folder(ini);
    QtFontProvider fonts;
    QtImageDecoder decoder;
    for (auto _ : state) BuildOnce(folder, fonts, decoder, state);
}

// The skin text is generated as an argument, before RunBuilds enters its timed loop, so making ten
// thousand labels costs the result nothing.
void BM_TenThousandLabels(benchmark::State& state) { RunBuilds(state, test::ManyLabelsSkin(10000)); }
BENCHMARK(BM_TenThousandLabels)->Unit(benchmark::kMillisecond);

void BM_MegabyteLine(benchmark::State& state) { RunBuilds(state, test::LongLineSkin(1000000)); }
BENCHMARK(BM_MegabyteLine)->Unit(benchmark::kMillisecond);

// No size is passed, unlike the two above: the generator alone decides how large this skin is, and
// a change there shifts this result.
void BM_CapFullOfLabels(benchmark::State& state) { RunBuilds(state, test::CapFullOfLabels()); }
BENCHMARK(BM_CapFullOfLabels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrel
