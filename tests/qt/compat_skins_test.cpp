// Skins written the way skins of the desktop the program comes from are
// (tests/fixtures/compat_skins): each draws its golden frame and checks as its
// check.txt says; the faces they name draw, Shift_JIS and UTF-8 names keep
// their length, descriptions keep their lines and links open as web pages.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <QImage>
#include <string>
#include <vector>

#include "dialogs/description_text.h"
#include "frame_comparison.h"
#include "platform/linux/iconv_text_codec.h"
#include "platform/linux/posix_file_system.h"
#include "platform/openable_address.h"
#include "skin/skin_document.h"
#include "skin/skin_name_peek.h"
#include "skinshot_process.h"
#include "support/temp_dir.h"

namespace ostrel {
namespace {

// Text is drawn by the installed fonts' rasteriser: a little leeway for its versions.
constexpr int kTolerance = 40;

// With no argument this gives the corpus folder itself, ending in a slash, which is the form
// CorpusSkins lists.
std::string Corpus(const std::string& relative = "") {
    return test::FixturePath("compat_skins/" + relative);
}

QString Values() { return QString::fromStdString(test::FixturePath("shipped_skins/values.ini")); }

// Every subfolder counts as a skin, sorted by name, so a new folder joins the golden and check
// tests without being registered. A missing corpus folder gives an empty list rather than an
// error.
std::vector<std::string> CorpusSkins() {
    std::vector<std::string> skins;
    const QDir dir(QString::fromStdString(Corpus()));
    for (const QString& folder : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        skins.push_back(folder.toStdString());
    }
    return skins;
}

// Renders one skin in a separate process with the fixed values file, so the metrics shown do not
// depend on the machine. A failed run is recorded by EXPECT and does not stop the caller: if no
// picture was written the result is a null image, which callers have to catch before they read
// pixels.
QImage Shot(const std::string& folder, const test::TempDir& dir) {
    const QString out = QString::fromStdString(dir.file(folder + ".png"));
    const test::SkinshotOutcome outcome = test::RunSkinshot(
        {"--values", Values(), QString::fromStdString(Corpus(folder + "/skin.ini")), out});
    EXPECT_EQ(outcome.status, 0) << folder << ": " << outcome.err.toStdString();
    return test::LoadFrame(out);
}

// The loops below would pass without testing anything if the corpus were not found; this lower
// bound makes that a failure.
TEST(CompatSkins, ThereAreADozen) { EXPECT_GE(CorpusSkins().size(), 12u); }

TEST(CompatSkins, EachDrawsItsGoldenFrame) {
    test::TempDir dir;
    for (const std::string& folder : CorpusSkins()) {
        SCOPED_TRACE(folder);
        const QImage expected = test::LoadFrame(QString::fromStdString(Corpus(folder + "/golden.png")));
        ASSERT_FALSE(expected.isNull()) << "make-golden.sh makes it";
        const QImage actual = Shot(folder, dir);
        // CompareFrames walks the expected frame's width and height and reads the same positions
        // in the actual one, so unequal sizes must stop the test here. A null image from Shot
        // stops here too, its size being empty.
        ASSERT_EQ(actual.size(), expected.size());
        // The predicate puts every pixel under the tolerance, so mismatch.exact stays 0 and
        // mismatch.smoothed holds the whole result. A pixel off by 40 in its worst channel passes
        // and one off by 41 counts.
        const test::FrameMismatch mismatch =
            test::CompareFrames(actual, expected, [](int, int) { return true; }, kTolerance);
        EXPECT_EQ(mismatch.smoothed, 0) << mismatch.first;
    }
}

TEST(CompatSkins, EachChecksAsItsExpectationSays) {
    for (const std::string& folder : CorpusSkins()) {
        SCOPED_TRACE(folder);
        const std::string ini = Corpus(folder + "/skin.ini");
        const test::SkinshotOutcome outcome = test::RunSkinshot({"--check", QString::fromStdString(ini)});
        EXPECT_EQ(outcome.status, 0) << outcome.out.toStdString();
        QString expected = QString::fromStdString(test::ReadWholeFile(Corpus(folder + "/check.txt")));
        // The report contains the path of the ini, which differs between checkouts, so check.txt
        // writes SKIN in its place. Each upper-case SKIN is replaced, so the word cannot be used
        // for anything else in that file.
        expected.replace("SKIN", QString::fromStdString(ini));
        EXPECT_EQ(outcome.out.toStdString(), expected.toStdString());
    }
}

// Each label of the Faces skin names a face of that desktop; each draws text
// in the band it stands in, in the face --check names.
TEST(CompatSkins, EveryWindowsFaceDrawsText) {
    test::TempDir dir;
    const QImage frame = Shot("Faces", dir);
    ASSERT_FALSE(frame.isNull());
    // The pixel three in from the bottom right corner stands for the background, so the skin must
    // keep that spot free of text.
    const QRgb background = frame.pixel(frame.width() - 3, frame.height() - 3);
    const struct {
        const char* face;
        // The tops are 16 pixels apart and 14 rows are scanned from each: 6 to 19 for the first
        // label, 22 to 35 for the second. The bands do not overlap, so one label's text cannot
        // make up for another that drew nothing.
        int y;
    } labels[] = {{"Calibri", 6},  {"Impact", 22},   {"ＭＳ ゴシック", 38},  {"Tahoma", 54},
                  {"Verdana", 70}, {"Segoe UI", 86}, {"Trebuchet MS", 102}, {"Cambria", 118}};
    for (const auto& label : labels) {
        int lit = 0;
        for (int y = label.y; y < label.y + 14; ++y) {
            for (int x = 8; x < 80; ++x) {
                // A channel must be off by more than 100 of 255, which leaves out the faint edges
                // of smoothed glyphs.
                if (test::ChannelDifference(frame.pixel(x, y), background) > 100) ++lit;
            }
        }
        EXPECT_GT(lit, 40) << label.face;
    }
}

TEST(CompatSkins, NamesOf49KanjiKeepAllOfThemInEitherEncoding) {
    PosixFileSystem files;
    IconvTextCodec codec;
    std::string expected;
    // 24 pairs and one more make 49 characters: 147 bytes in UTF-8 but 98 in Shift_JIS. A limit
    // counted in bytes of one encoding would cut the name in one folder and not in the other.
    for (int i = 0; i < 24; ++i) expected += "漢字";
    expected += "名";
    for (const char* folder : {"SjisClassic", "Utf8Stray"}) {
        std::string name;
        // The name is read by two routes, the quick peek and the full document, and both must give
        // it uncut.
        ASSERT_EQ(PeekSkinName(files, codec, Corpus(std::string(folder) + "/skin.ini"), name), 1);
        EXPECT_EQ(name, expected) << folder;
        SkinDocument document;
        ASSERT_EQ(ReadSkinDocument(document, files, codec, Corpus(std::string(folder) + "/skin.ini")), 1);
        int information = 0;
        NextSection(document, "Information", information);
        EXPECT_STREQ(GetString(document, "SkinName", information, ""), expected.c_str()) << folder;
    }
}

// The stray byte is one character lost, not the whole file read as Shift_JIS.
TEST(CompatSkins, AUtf8FileWithAStrayByteKeepsItsJapanese) {
    PosixFileSystem files;
    IconvTextCodec codec;
    SkinDocument document;
    ASSERT_EQ(ReadSkinDocument(document, files, codec, Corpus("Utf8Stray/skin.ini")), 1);
    EXPECT_EQ(document.encoding, SkinTextEncoding::Utf8);
    int label = 0;
    NextSection(document, "LabelTitle", label);
    // U+FFFD stands where the stray byte was. The Japanese before it and the ASCII right after it
    // show that decoding went on past the bad byte.
    EXPECT_STREQ(GetString(document, "Text", label, ""), "メモリ使用量 \uFFFDSTRAY");
    SkinDocument sjis;
    // The opposite case: a file really in Shift_JIS must still be recognised, so putting up with a
    // stray byte may not turn every file into UTF-8.
    ASSERT_EQ(ReadSkinDocument(sjis, files, codec, Corpus("SjisClassic/skin.ini")), 1);
    EXPECT_EQ(sjis.encoding, SkinTextEncoding::ShiftJis);
}

TEST(CompatSkins, DescriptionsShowTheirLinesAndLinksOpenAsWebPages) {
    PosixFileSystem files;
    IconvTextCodec codec;
    std::string bytes;
    ASSERT_EQ(ReadTextFile(files, Corpus("CrLfLinks/readme.txt"), bytes), 1);
    // The expected texts hold bare line feeds, so a carriage return left in the output would fail
    // the comparison.
    EXPECT_EQ(DescriptionText(bytes, codec), "first line\nsecond line\nthird line\nfourth line\n");
    ASSERT_EQ(ReadTextFile(files, Corpus("SjisClassic/説明.txt"), bytes), 1);
    EXPECT_EQ(DescriptionText(bytes, codec),
              "このスキンは互換性の試験のために作られました。\n改行はCRLFです。\n"
              "Shift_JISで書かれています。\n");
    EXPECT_EQ(AddressToOpen("www.example.com/skins"), "http://www.example.com/skins");
    EXPECT_EQ(AddressToOpen("example.org"), "http://example.org");
}

// The skins that ship were written on Linux: their descriptions have bare line feeds.
TEST(CompatSkins, TheShippedDescriptionsShowTheirLineBreaks) {
    PosixFileSystem files;
    IconvTextCodec codec;
    const QDir shipped(QString::fromStdString(OSTREL_SHIPPED_SKINS));
    int seen = 0;
    for (const QString& folder : shipped.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const std::string path = shipped.filePath(folder + "/description.txt").toStdString();
        std::string bytes;
        if (!ReadTextFile(files, path, bytes)) continue;
        const auto breaks = static_cast<long>(std::count(bytes.begin(), bytes.end(), '\n'));
        // A text without line feeds cannot show that breaks survive, so it is not counted in seen.
        if (breaks == 0) continue;
        const std::string shown = DescriptionText(bytes, codec);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), breaks) << path;
        ++seen;
    }
    // Fails if every folder was skipped, as when the shipped skins are not found.
    EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace ostrel
