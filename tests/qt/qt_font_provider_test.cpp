/*
 * Checks which installed face QtFontProvider picks for a requested name, how it classes that
 * choice, and when it refuses. CreateFont returns a status, the font, the face used and the kind
 * of match; the tests then cast the font to QtFont and ask QFontInfo what Qt really resolved, so a
 * wrong report by the provider is caught as well as a wrong choice. The alias list behind the
 * substitutes is tested on its own. The expected faces have to be installed where the tests run.
 */
#include "platform/qt/qt_font_provider.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/qt/font_aliases.h"

namespace ostrel {
namespace {

// One request and its expected outcome: the name asked for, the family that must be used, and
// whether that counts as the named face or as a substitute.
struct AliasCase {
    const char* face;
    const char* drawnIn;
    FontFaceMatch match;
};

class FontAliasResolution : public testing::TestWithParam<AliasCase> {};

// The faces skins name come out as their stand-ins, and Qt draws in the face
// the provider reports.
TEST_P(FontAliasResolution, GivesTheStandIn) {
    const AliasCase& c = GetParam();
    QtFontProvider fonts;
    // The braces turn the style constants into int, since a braced list in a range-for needs a
    // single element type.
    for (int style : {0, int{kFontBold}, int{kFontItalic}}) {
        FontCreation made = fonts.CreateFont(c.face, 9, style);
        ASSERT_EQ(made.status, FontStatus::Ok) << c.face;
        // The pointer form of the cast gives null for another font type, which the next assertion
        // reports instead of crashing.
        const auto* font = dynamic_cast<const QtFont*>(made.font.get());
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(made.usedFace, c.drawnIn) << c.face << " style " << style;
        EXPECT_EQ(made.match, c.match) << c.face << " style " << style;
        // QFont::family() would only repeat the request; QFontInfo gives the family Qt matched it
        // to.
        EXPECT_EQ(QFontInfo(font->font()).family().toStdString(), made.usedFace) << c.face;
    }
}

// The rows also cover spelling: "cambria" in lower case still finds its alias, "dejavusans"
// without the space still counts as the named face, and the Japanese name of IPAGothic is reported
// under its Latin one.
INSTANTIATE_TEST_SUITE_P(
    Faces, FontAliasResolution,
    testing::Values(AliasCase{"ＭＳ Ｐゴシック", "IPAPGothic", FontFaceMatch::Substitute},
                    AliasCase{"ＭＳ ゴシック", "IPAGothic", FontFaceMatch::Substitute},
                    AliasCase{"MS UI Gothic", "IPAPGothic", FontFaceMatch::Substitute},
                    AliasCase{"Meiryo", "IPAPGothic", FontFaceMatch::Substitute},
                    AliasCase{"MS Mincho", "IPAMincho", FontFaceMatch::Substitute},
                    AliasCase{"Calibri", "Carlito", FontFaceMatch::Substitute},
                    AliasCase{"cambria", "Caladea", FontFaceMatch::Substitute},
                    AliasCase{"Arial", "Liberation Sans", FontFaceMatch::Substitute},
                    AliasCase{"Courier New", "Liberation Mono", FontFaceMatch::Substitute},
                    AliasCase{"Times New Roman", "Liberation Serif", FontFaceMatch::Substitute},
                    AliasCase{"Verdana", "DejaVu Sans", FontFaceMatch::Substitute},
                    AliasCase{"Tahoma", "DejaVu Sans Condensed", FontFaceMatch::Substitute},
                    AliasCase{"Trebuchet MS", "DejaVu Sans Condensed", FontFaceMatch::Substitute},
                    AliasCase{"Impact", "DejaVu Sans Condensed", FontFaceMatch::Substitute},
                    AliasCase{"Segoe UI", "Liberation Sans", FontFaceMatch::Substitute},
                    AliasCase{"DejaVu Sans", "DejaVu Sans", FontFaceMatch::Named},
                    AliasCase{"dejavusans", "DejaVu Sans", FontFaceMatch::Named},
                    AliasCase{"IPAゴシック", "IPAGothic", FontFaceMatch::Named}));

// A face neither installed nor aliased is drawn in the closest installed face:
// text is never left out while any font exists.
TEST(QtFontProvider, DrawsAnUnknownFaceInTheClosestInstalledOne) {
    QtFontProvider fonts;
    FontCreation made = fonts.CreateFont("No Such Face Anywhere", 9, kFontBold);
    ASSERT_EQ(made.status, FontStatus::Ok);
    EXPECT_EQ(made.match, FontFaceMatch::Closest);
    ASSERT_FALSE(made.usedFace.empty());
    // The reference stays valid only while `made` holds the font.
    const QFont& font = dynamic_cast<const QtFont&>(*made.font).font();
    EXPECT_EQ(QFontInfo(font).family().toStdString(), made.usedFace);
    EXPECT_TRUE(font.bold());
}

TEST(FontAliases, NameTheFacesOfTheAliasFile) {
    const QStringList faces = FontAliasFaces();
    EXPECT_TRUE(faces.contains(QStringLiteral("ＭＳ Ｐゴシック")));
    EXPECT_TRUE(faces.contains(QStringLiteral("Tahoma")));
    EXPECT_FALSE(faces.contains(QStringLiteral("IPAPGothic")));
    // Records that the entry was met, because the loop would otherwise pass silently if Tahoma
    // were absent.
    bool tahomaSeen = false;
    for (const FontAlias& alias : FontAliases()) {
        EXPECT_FALSE(alias.standIns.isEmpty()) << alias.face.toStdString();
        if (alias.face != QStringLiteral("Tahoma")) continue;
        tahomaSeen = true;
        // List equality includes the order, so the condensed face must come first, in agreement
        // with the Tahoma row of the table above.
        EXPECT_EQ(alias.standIns,
                  (QStringList{QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")}));
    }
    EXPECT_TRUE(tahomaSeen);
}

// The size and name to ask for and the status expected; whether a font must come back follows from
// the status.
struct CreateCase {
    const char* face;
    float em;
    FontStatus status;
};

class QtFontCreation : public testing::TestWithParam<CreateCase> {};

TEST_P(QtFontCreation, GivesAFontForAnyNamedFaceOfPositiveSize) {
    const CreateCase& c = GetParam();
    QtFontProvider fonts;
    FontCreation made = fonts.CreateFont(c.face, c.em, 0);
    EXPECT_EQ(made.status, c.status) << c.face;
    // A font is present exactly when the status is Ok, so a refusal must not hand out a half-made
    // one.
    EXPECT_EQ(made.font != nullptr, c.status == FontStatus::Ok) << c.face;
}

// An unknown name still succeeds, while an empty name or one of spaces alone is reported as not
// found. Sizes 0 and -3 are refused as invalid parameters even though the face is one that works
// at size 9.
INSTANTIATE_TEST_SUITE_P(Faces, QtFontCreation,
                         testing::Values(CreateCase{"arial", 9, FontStatus::Ok},
                                         CreateCase{"DejaVu Sans", 9, FontStatus::Ok},
                                         CreateCase{"No Such Face Anywhere", 9, FontStatus::Ok},
                                         CreateCase{"", 9, FontStatus::FontFamilyNotFound},
                                         CreateCase{"  ", 9, FontStatus::FontFamilyNotFound},
                                         CreateCase{"Arial", 0, FontStatus::InvalidParameter},
                                         CreateCase{"Arial", -3, FontStatus::InvalidParameter}));

TEST(QtFontProvider, StyleBitsAndSize) {
    QtFontProvider fonts;
    // The expected point size below depends on this value: on a 120 dpi screen, 12 points become
    // 12 * 120 / 96 = 15.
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
