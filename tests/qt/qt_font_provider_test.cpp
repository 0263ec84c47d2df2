#include "platform/qt/qt_font_provider.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/qt/font_aliases.h"

namespace ostrel {
namespace {

struct AliasCase {
    const char* face;
    const char* resolvesTo;
};

class FontAliasResolution : public testing::TestWithParam<AliasCase> {};

// The faces skins name come out as their metric-compatible stand-ins.
TEST_P(FontAliasResolution, GivesTheStandIn) {
    const AliasCase& c = GetParam();
    QtFontProvider fonts;
    FontCreation made = fonts.CreateFont(c.face, 9, 0);
    ASSERT_EQ(made.status, FontStatus::Ok) << c.face;
    const auto* font = dynamic_cast<const QtFont*>(made.font.get());
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(QFontInfo(font->font()).family().toStdString(), c.resolvesTo) << c.face;
}

INSTANTIATE_TEST_SUITE_P(Faces, FontAliasResolution,
                         testing::Values(AliasCase{"ＭＳ Ｐゴシック", "IPAPGothic"},
                                         AliasCase{"ＭＳ ゴシック", "IPAGothic"},
                                         AliasCase{"MS UI Gothic", "IPAPGothic"},
                                         AliasCase{"Arial", "Liberation Sans"},
                                         AliasCase{"Courier New", "Liberation Mono"},
                                         AliasCase{"Times New Roman", "Liberation Serif"},
                                         AliasCase{"Verdana", "DejaVu Sans"}));

TEST(FontAliases, NameTheFacesOfTheAliasFile) {
    const QStringList faces = FontAliasFaces();
    EXPECT_TRUE(faces.contains(QStringLiteral("ＭＳ Ｐゴシック")));
    EXPECT_TRUE(faces.contains(QStringLiteral("Tahoma")));
    EXPECT_FALSE(faces.contains(QStringLiteral("IPAPGothic")));
}

struct CreateCase {
    const char* face;
    float em;
    FontStatus status;
};

class QtFontCreation : public testing::TestWithParam<CreateCase> {};

TEST_P(QtFontCreation, GivesAFontOnlyForInstalledFacesAndPositiveSizes) {
    const CreateCase& c = GetParam();
    QtFontProvider fonts;
    FontCreation made = fonts.CreateFont(c.face, c.em, 0);
    EXPECT_EQ(made.status, c.status) << c.face;
    EXPECT_EQ(made.font != nullptr, c.status == FontStatus::Ok) << c.face;
}

INSTANTIATE_TEST_SUITE_P(Faces, QtFontCreation,
                         testing::Values(CreateCase{"arial", 9, FontStatus::Ok},
                                         CreateCase{"DejaVu Sans", 9, FontStatus::Ok},
                                         CreateCase{"No Such Face Anywhere", 9,
                                                    FontStatus::FontFamilyNotFound},
                                         CreateCase{"", 9, FontStatus::FontFamilyNotFound},
                                         CreateCase{"Arial", 0, FontStatus::InvalidParameter},
                                         CreateCase{"Arial", -3, FontStatus::InvalidParameter}));

TEST(QtFontProvider, StyleBitsAndSize) {
    QtFontProvider fonts;
    const int dpi = fonts.ScreenDpi();
    ASSERT_GT(dpi, 0);
    FontCreation made = fonts.CreateFont("Arial", 12, kFontBold | kFontUnderline);
    const QFont& font = dynamic_cast<const QtFont&>(*made.font).font();
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic());
    EXPECT_TRUE(font.underline());
    // 12 points at the screen's resolution, laid out on a 96 dpi canvas.
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 12.0 * dpi / kQtCanvasDpi);
}

}  // namespace
}  // namespace ostrel
