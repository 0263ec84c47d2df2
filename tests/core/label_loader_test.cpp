/*
 * Feeds [Label] sections of skin text to LoadLabels and compares the labels it appends to a skin
 * with written-out expectations. The fixture supplies fake files, images and fonts, and its Load
 * helper puts the text into the skin document before running the loader. One table covers how a
 * section is read or rejected, with ExpectLabel comparing field by field; the other tests look at
 * numbering, the interface count and the caching of fonts and images.
 */
#include "skin/label_loader.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "fakes/fake_file_system.h"
#include "fakes/fake_font_provider.h"
#include "fakes/fake_image_decoder.h"
#include "skin/font_cache.h"
#include "skin/skin.h"
#include "skin/skin_document.h"

namespace ostrel {
namespace {

using F = FunctionCode;
using U = UnitCode;

// Every image of the test skin is one solid colour, so a loaded image is
// known by its first pixel.
const std::vector<std::pair<std::string, uint32_t>> kImages = {
    {"digits.png", 0xFF000001u}, {"unit.png", 0xFF000002u}, {"b.png", 0xFF000003u},
    {"kb.png", 0xFF000004u},     {"mb.png", 0xFF000005u},   {"gb.png", 0xFF000006u},
    {"bps.png", 0xFF000007u},    {"kbps.png", 0xFF000008u}, {"mbps.png", 0xFF000009u},
    {"gbps.png", 0xFF00000Au}};

// Names the plain, byte and bit-rate unit images together, so a section given this text shows
// which set the loader picks for its function and unit.
constexpr const char* kBitmapKeys =
    "FontBitmap=digits.png\nUnitBitmap=unit.png\nByteBitmap=b.png\nKbyteBitmap=kb.png\n"
    "MbyteBitmap=mb.png\nGbyteBitmap=gb.png\nBpsBitmap=bps.png\nKbpsBitmap=kbps.png\n"
    "MbpsBitmap=mbps.png\nGbpsBitmap=gbps.png\n";

struct Expected {
    F function = F::Text;
    LabelStyle style = LabelStyle::Text;
    // The processor, interface or disk number, depending on the function. CpuUsage gives -1
    // without a Cpu key and 0 for Cpu=Total; NetSpeed and DiskFree give 1 without their key.
    // UserName keeps 0 whatever these keys say.
    int selector = 0;
    std::string format;
    U unit = U::None;
    LabelAlignment alignment = LabelAlignment::Left;
    int x = 0;
    int y = 0;
    int zOrder = 0;
    int width = 0;
    std::string face = "ＭＳ Ｐゴシック";  // empty: no font (bitmap style)
    int fontStyle = 0;
    float emSize = 9;
    // The alpha is 0xFE, not 0xFF: TextColor=0,128,255 becomes 0xFE0080FF.
    uint32_t brush = 0xFE000000u;
    LabelQuality quality = LabelQuality::Default;
    uint32_t strip = 0;  // colour of the strip image, 0 for none
    // First pixels of the unit images: a single unit image sits in slot 0, while an automatic unit
    // fills all four from the smallest unit to the largest.
    std::array<uint32_t, 4> units{};
    // -1 when the section sets no TransColor; otherwise red, green and blue packed without alpha,
    // so 255,0,255 becomes 0xFF00FF.
    int transColor = -1;
};

// Clearing the face makes ExpectLabel demand a null font. The strip colour is that of digits.png,
// so a case whose strip cannot load has to set it back to 0.
Expected Bitmap(F function, std::string format, std::array<uint32_t, 4> units = {}) {
    Expected e;
    e.function = function;
    e.style = LabelStyle::Bitmap;
    e.format = std::move(format);
    e.face.clear();
    e.brush = 0;
    e.strip = 0xFF000001u;
    e.units = units;
    return e;
}

Expected Font(F function, std::string format, U unit = U::None, int selector = 0) {
    Expected e;
    e.function = function;
    e.format = std::move(format);
    e.unit = unit;
    e.selector = selector;
    return e;
}

template <typename Change>
Expected With(Expected e, Change change) {
    change(e);
    return e;
}

struct LoaderCase {
    std::string keys;  // the lines of one [Label] section
    std::optional<Expected> expected;
};

// Members are initialised in the order they are declared, and context is built from the document,
// files, decoder, fonts and caches, so it has to stay below them.
class LoadLabelsTest : public testing::Test {
protected:
    // Each image is registered twice under the same full path, as a file that exists and as the
    // surface its decoding yields. missing.png is in neither, which gives the table a strip that
    // fails to load.
    LoadLabelsTest() {
        for (const auto& [name, colour] : kImages) {
            files.files["/skins/Blue/" + name] = "image";
            decoder.files["/skins/Blue/" + name] = Surface(2, 2, colour);
        }
        fonts.installed = {"ＭＳ Ｐゴシック", "Arial"};
        skin.folder = "/skins/Blue/";
    }
    // Clears nothing beforehand, so a test that loads twice must empty the document and the labels
    // itself. LoadLabels has to return 1 even when it rejects every section.
    void Load(const std::string& ini) {
        AddSkinDocumentText(document, ini);
        ASSERT_EQ(LoadLabels(context, skin), 1);
    }

    SkinDocument document;
    test::FakeFileSystem files;
    test::FakeImageDecoder decoder;
    test::FakeFontProvider fonts;
    SkinCaches caches;
    SkinBuildContext context{
        document, SkinFolderTree{files, "/skins/"}, decoder, fonts, caches, SkinElementLoaders{}};
    Skin skin;
};

// Maps a missing image to 0, which cannot be mistaken for a loaded one because every test image
// has alpha 0xFF.
uint32_t ColourOf(const Surface* s) { return s == nullptr ? 0 : s->at(0, 0); }

void ExpectLabel(const LabelElement& l, const Expected& e, const std::string& keys) {
    EXPECT_EQ(l.kind, ElementKind::Label) << keys;
    EXPECT_EQ(l.function, e.function) << keys;
    EXPECT_EQ(l.style, e.style) << keys;
    EXPECT_EQ(l.selector, e.selector) << keys;
    EXPECT_EQ(l.format, e.format) << keys;
    EXPECT_EQ(l.unit, e.unit) << keys;
    EXPECT_EQ(l.alignment, e.alignment) << keys;
    EXPECT_EQ(l.x, e.x) << keys;
    EXPECT_EQ(l.y, e.y) << keys;
    EXPECT_EQ(l.zOrder, e.zOrder) << keys;
    EXPECT_EQ(l.width, e.width) << keys;
    EXPECT_EQ(l.brush.argb, e.brush) << keys;
    EXPECT_EQ(l.quality, e.quality) << keys;
    EXPECT_EQ(ColourOf(l.fontStrip), e.strip) << keys;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ColourOf(l.unitImages[i]), e.units[i]) << keys << i;
    EXPECT_EQ(l.transColor, e.transColor) << keys;
    if (e.face.empty()) {
        EXPECT_EQ(l.font, nullptr) << keys;
        return;
    }
    ASSERT_NE(l.font, nullptr) << keys;
    // The label points at a cache entry, which in turn holds the provider's font. The cast reaches
    // the face, style and size recorded by the fake; an entry with a null font fails the next
    // check.
    const auto* font = dynamic_cast<const test::FakeFont*>(l.font->font.get());
    ASSERT_NE(font, nullptr) << keys;
    EXPECT_EQ(font->face, e.face) << keys;
    EXPECT_EQ(font->style, e.fontStyle) << keys;
    EXPECT_EQ(font->emSizePoints, e.emSize) << keys;
}

// Numbers out of range reject a section (Cpu=257, Interface=21, Disk=27), whereas an unknown
// Alignment or Quality falls back to the default. The caches live through the whole table; the
// document and labels are emptied for each row.
TEST_F(LoadLabelsTest, ReadsOrRejectsEachSection) {
    const uint32_t kUnit = 0xFF000002u;
    // Image set of a label with one fixed unit or none. IpAddr and InterfaceNo expect no unit
    // image at all, even though the same keys are present.
    const std::array<uint32_t, 4> kPlain = {kUnit, 0, 0, 0};
    const std::array<uint32_t, 4> kBytes = {0xFF000003u, 0xFF000004u, 0xFF000005u, 0xFF000006u};
    const std::array<uint32_t, 4> kBits = {0xFF000007u, 0xFF000008u, 0xFF000009u, 0xFF00000Au};
    const std::string bitmap = std::string("Style=Bitmap\n") + kBitmapKeys;
    // A format that is one bare token gains braces, so yyyy loads as {yyyy}. Bare tokens mixed
    // with other text, such as yyyy/mm, reject the section, while {yyyy}/{mm} loads unchanged. A
    // bitmap label takes a single token and nothing else: {#}% is refused, and so is Date without
    // a Format, whose default has several tokens. The token must suit the function: hh fits
    // BatteryLifeTime but not Date. Without a Format, an automatic unit gives {#.#} and a fixed
    // one {#}.
    const std::vector<LoaderCase> cases = {
        {"", Font(F::Text, "")},
        {"Text=CPU {#}% and {yyyy}", Font(F::Text, "CPU {#}% and {yyyy}")},
        {"Function=cpuusage", Font(F::CpuUsage, "{#}", U::None, -1)},
        {"Function=Month", std::nullopt},
        {"Function=Exit", std::nullopt},
        {"Function=Bogus", std::nullopt},
        {"Function=UserName\n" + bitmap, std::nullopt},
        {"Function=Text\n" + bitmap, std::nullopt},
        {"Function=IpAddr\n" + bitmap,
         With(Bitmap(F::IpAddr, "{@}"), [](Expected& e) { e.selector = 1; })},
        {"Function=MemoryUsed", Font(F::MemoryUsed, "{#}", U::Mbyte)},
        {"Function=MemoryUsed\nUnit=Auto", Font(F::MemoryUsed, "{#.#}", U::Auto)},
        {"Function=MemoryFree\nUnit=Kbps", Font(F::MemoryFree, "{#}", U::None)},
        {"Function=NetworkUp\nInterface=2", Font(F::NetworkUp, "{#.#}", U::Auto, 2)},
        {"Function=DiskFree\nUnit=gbyte", Font(F::DiskFree, "{#}", U::Gbyte, 1)},
        {"Function=NetSpeed", Font(F::NetSpeed, "{#.#}", U::Auto, 1)},
        {"Function=NetSpeed\nUnit=kbps", Font(F::NetSpeed, "{#}", U::Kbps, 1)},
        {"Function=NetSpeed\nUnit=Mbyte", Font(F::NetSpeed, "{#}", U::None, 1)},
        {"Function=CpuUsage\nUnit=Mbyte", Font(F::CpuUsage, "{#}", U::None, -1)},
        {"Function=Date", Font(F::Date, "{yyyy}/{mm}/{dd} {hh24}:{nn}:{ss}")},
        {"Function=Date\nFormat=yyyy", Font(F::Date, "{yyyy}")},
        {"Function=Date\nFormat=yyyy/mm", std::nullopt},
        {"Function=Date\nFormat={yyyy}/{mm}", Font(F::Date, "{yyyy}/{mm}")},
        {"Function=Date\nFormat=hh", std::nullopt},
        {"Function=Date\n" + bitmap, std::nullopt},
        {"Function=Date\nFormat={hh24}\n" + bitmap, Bitmap(F::Date, "{hh24}", kPlain)},
        {"Function=CpuUsage\nFormat={#}%\n" + bitmap, std::nullopt},
        {"Function=CpuUsage\nFormat=#.#\n" + bitmap,
         With(Bitmap(F::CpuUsage, "{#.#}", kPlain), [](Expected& e) { e.selector = -1; })},
        {"Function=CpuUsage\nFormat=#.#%", std::nullopt},
        {"Function=CpuUsage\nFormat=CPU {#.#}%", Font(F::CpuUsage, "CPU {#.#}%", U::None, -1)},
        {"Function=BatteryLifeTime", Font(F::BatteryLifeTime, "{hh}:{nn}")},
        {"Function=BatteryLifeTime\n" + bitmap, std::nullopt},
        {"Function=BatteryLifeTime\nFormat=hh\n" + bitmap,
         Bitmap(F::BatteryLifeTime, "{hh}", kPlain)},
        {"Function=BatteryLifeTime\nFormat=hh24", std::nullopt},
        {"Function=IpAddr\nFormat=IP {@}", Font(F::IpAddr, "IP {@}", U::None, 1)},
        {"Function=IpAddr\nFormat=@", Font(F::IpAddr, "{@}", U::None, 1)},
        {"Function=IpAddr\nFormat=IP @", std::nullopt},
        {"Function=ComputerName", Font(F::ComputerName, "{@}")},
        {"Function=MemoryUsed\nUnit=Auto\n" + bitmap,
         With(Bitmap(F::MemoryUsed, "{#.#}", kBytes), [](Expected& e) { e.unit = U::Auto; })},
        {"Function=MemoryUsed\n" + bitmap,
         With(Bitmap(F::MemoryUsed, "{#}", kPlain), [](Expected& e) { e.unit = U::Mbyte; })},
        {"Function=NetSpeed\n" + bitmap, With(Bitmap(F::NetSpeed, "{#.#}", kBits),
                                              [](Expected& e) {
                                                  e.unit = U::Auto;
                                                  e.selector = 1;
                                              })},
        {"Function=NetSpeed\nUnit=Mbps\n" + bitmap, With(Bitmap(F::NetSpeed, "{#}", kPlain),
                                                         [](Expected& e) {
                                                             // A fixed unit drops the decimal from the default
                                                             // format and takes UnitBitmap, not MbpsBitmap,
                                                             // although both are named.
                                                             e.unit = U::Mbps;
                                                             e.selector = 1;
                                                         })},
        {"Function=InterfaceNo\n" + bitmap,
         With(Bitmap(F::InterfaceNo, "{#}"), [](Expected& e) { e.selector = 1; })},
        {"Function=BatteryLife\nStyle=Image\nFontImage=digits.png\nTransColor=255,0,255",
         With(Bitmap(F::BatteryLife, "{#}"), [](Expected& e) { e.transColor = 0xFF00FF; })},
        {"Function=BatteryLife\nStyle=Bitmap\nFontBitmap=missing.png",
         With(Bitmap(F::BatteryLife, "{#}"), [](Expected& e) { e.strip = 0; })},
        {"Style=Fancy", std::nullopt},
        {"Function=CpuUsage\nCpu=257", std::nullopt},
        {"Function=CpuUsage\nCpu=-1", std::nullopt},
        {"Function=CpuUsage\nCpu=Total", Font(F::CpuUsage, "{#}", U::None, 0)},
        {"Function=CpuUsage\nCpu=12", Font(F::CpuUsage, "{#}", U::None, 12)},
        {"Function=NetworkUp\nInterface=0", std::nullopt},
        {"Function=NetworkUp\nInterface=21", std::nullopt},
        {"Function=MacAddr\nInterface=20", Font(F::MacAddr, "{@}", U::None, 20)},
        {"Function=Drive\nDisk=26", Font(F::Drive, "{@}", U::None, 26)},
        {"Function=Drive\nDisk=27", std::nullopt},
        {"Function=DiskUsed%\nDisk=0", std::nullopt},
        {"Function=UserName\nInterface=5\nDisk=99\nCpu=40", Font(F::UserName, "{@}")},
        {"Width=-5\nAlignment=right\nXpos=7\nYpos=-3\nZOrder=4", With(Font(F::Text, ""),
                                                                      [](Expected& e) {
                                                                          // Width=-5 has no line here because a negative width
                                                                          // must end up as the default 0, while the negative
                                                                          // Ypos is kept.
                                                                          e.alignment =
                                                                              LabelAlignment::Right;
                                                                          e.x = 7;
                                                                          e.y = -3;
                                                                          e.zOrder = 4;
                                                                      })},
        {"Width=120\nAlignment=middle",
         With(Font(F::Text, ""), [](Expected& e) { e.width = 120; })},
        {"Alignment=CENTER",
         With(Font(F::Text, ""), [](Expected& e) { e.alignment = LabelAlignment::Center; })},
        {"TextColor=255,0,0", With(Font(F::Text, ""), [](Expected& e) { e.brush = 0xFEFF0000u; })},
        {"TextColor=0,128,255",
         With(Font(F::Text, ""), [](Expected& e) { e.brush = 0xFE0080FFu; })},
        {"Quality=antialiased",
         With(Font(F::Text, ""), [](Expected& e) { e.quality = LabelQuality::Antialiased; })},
        {"Quality=NonAntialiased",
         With(Font(F::Text, ""), [](Expected& e) { e.quality = LabelQuality::NonAntialiased; })},
        {"Quality=Best", Font(F::Text, "")},
        {"FontName=Arial\nFontSize=12\nBold=TRUE\nItalic=true\nUnderline=1",
         With(Font(F::Text, ""),
              [](Expected& e) {
                  e.face = "Arial";
                  e.emSize = 12;
                  // TRUE and true both count, and Underline=1 must add no flag.
                  e.fontStyle = kFontBold | kFontItalic;
              })},
    };
    for (const LoaderCase& c : cases) {
        // Without this the sections of earlier rows would still be there and be loaded again.
        ReleaseSkinDocument(document);
        skin.labels.clear();
        Load("[Label]\n" + c.keys + "\n");
        ASSERT_EQ(skin.labels.size(), c.expected ? 1u : 0u) << c.keys;
        if (c.expected) ExpectLabel(skin.labels[0], *c.expected, c.keys);
    }
}

// Label1 and Label3 are rejected for their functions and [Picture] is no label section, so Label2
// gets index 0 and Label4 index 1: the place in skin.labels, not the number in the section name.
TEST_F(LoadLabelsTest, IndexCountsOnlyAcceptedSections) {
    Load(
        "[Label1]\nFunction=Month\n[Label2]\nText=a\n[Picture]\nText=no\n[Label3]\nFunction=Bad\n"
        "[Label4]\nText=b\n");
    ASSERT_EQ(skin.labels.size(), 2u);
    EXPECT_EQ(skin.labels[0].format, "a");
    EXPECT_EQ(skin.labels[0].index, 0);
    EXPECT_EQ(skin.labels[1].format, "b");
    EXPECT_EQ(skin.labels[1].index, 1);
}

// Label2 is refused for the percent sign after its token, yet its valid Interface=5 still raises
// the count from 3 to 5. Label3 fails on the interface number itself, and 25 must not count.
TEST_F(LoadLabelsTest, RejectedSectionStillCountsItsInterface) {
    Load(
        "[Label1]\nFunction=NetworkUp\nInterface=3\n"
        "[Label2]\nFunction=NetworkDown\nInterface=5\nStyle=Bitmap\nFormat={#}%\n"
        "[Label3]\nFunction=NetworkDown\nInterface=25\n");
    EXPECT_EQ(skin.labels.size(), 1u);
    EXPECT_EQ(skin.shownInterfaceCount, 5);
}

// Compares pointers, as sharing means the same cache entry and not just equal contents. Label1 and
// Label2 use the default font and Label3 asks for Arial, which makes two provider requests for
// three text labels.
TEST_F(LoadLabelsTest, LabelsShareCachedFontsAndImages) {
    Load(std::string("[Label1]\nText=a\n[Label2]\nText=b\n[Label3]\nText=c\nFontName=Arial\n") +
         "[Label4]\nFunction=CpuUsage\nStyle=Bitmap\n" + kBitmapKeys +
         "[Label5]\nFunction=BatteryLife\nStyle=Bitmap\n" + kBitmapKeys);
    ASSERT_EQ(skin.labels.size(), 5u);
    EXPECT_EQ(skin.labels[0].font, skin.labels[1].font);
    EXPECT_NE(skin.labels[0].font, skin.labels[2].font);
    EXPECT_EQ(fonts.requests.size(), 2u);
    EXPECT_EQ(skin.labels[3].fontStrip, skin.labels[4].fontStrip);
    EXPECT_EQ(decoder.decodeCount["/skins/Blue/digits.png"], 1);
}

// The cache entry exists but its font is null, unlike a bitmap label, which has no entry at all.
TEST_F(LoadLabelsTest, UnknownFaceGivesACachedFontThatDrawsNothing) {
    Load("[Label]\nFontName=No Such Face\n");
    ASSERT_EQ(skin.labels.size(), 1u);
    ASSERT_NE(skin.labels[0].font, nullptr);
    EXPECT_EQ(skin.labels[0].font->font, nullptr);
}

}  // namespace
}  // namespace ostrel
