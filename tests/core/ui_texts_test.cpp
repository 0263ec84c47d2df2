/*
 * Tables of cases pin down which catalogue a list of locale preferences picks, what a text without
 * a translation falls back to, and how values go into a pattern's placeholders. The first two
 * tests share the small catalogues at the top; the last needs none.
 */
#include "platform/ui_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrel {
namespace {

// The empty "Exit" lets a test tell an entry without a translation from a text the catalogue lacks
// altogether, such as "About".
constexpr CatalogueEntry kJa[] = {{"&Skin", "スキン(&S)"}, {"Exit", ""}};
constexpr CatalogueEntry kPtBr[] = {{"&Skin", "&Pele"}};
constexpr CatalogueEntry kSrLatin[] = {{"&Skin", "&Koža"}};
constexpr MessageCatalogue kCatalogues[] = {{"ja", kJa}, {"pt_BR", kPtBr}, {"sr@latin", kSrLatin}};

// An empty preference and one without a catalogue are passed over, while "POSIX" ends the search
// in English just as "en_GB" does.
TEST(ChooseUiTexts, TakesTheFirstPreferenceThatHasACatalogue) {
    struct Case {
        std::vector<std::string> preferences;
        const char* language;
    } cases[] = {
        {{"ja_JP.UTF-8"}, "ja"},
        {{"ja"}, "ja"},
        {{"ja-JP"}, "ja"},
        {{"ja_JP.eucJP@mod"}, "ja"},
        {{"de_DE.UTF-8", "ja_JP"}, "ja"},
        {{"pt_BR.UTF-8"}, "pt_BR"},
        // A territory the catalogue was not made for is not assumed.
        {{"pt_PT"}, "en"},
        {{"sr_RS@latin"}, "sr@latin"},
        {{"sr_RS"}, "en"},
        // English is the program's own language: asking for it first wins.
        {{"en_GB", "ja"}, "en"},
        {{"C"}, "en"},
        {{"POSIX", "ja"}, "en"},
        {{"fr_FR", "de"}, "en"},
        {{"", "ja"}, "ja"},
        {{}, "en"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseUiTexts(c.preferences, kCatalogues).Language(), c.language)
            << (c.preferences.empty() ? "" : c.preferences[0]);
    }
}

TEST(UiTexts, TranslatesWhatTheCatalogueHoldsAndKeepsTheRestEnglish) {
    const UiTexts ja(kCatalogues[0]);
    EXPECT_EQ(ja.Translate("&Skin"), "スキン(&S)");
    EXPECT_EQ(ja.Translate("Exit"), "Exit");  // an empty translation is none
    EXPECT_EQ(ja.Translate("About"), "About");
    EXPECT_EQ(UiTexts().Translate("&Skin"), "&Skin");
    EXPECT_EQ(UiTexts().Language(), "en");
}

// There are two values, so a third placeholder comes out empty: "%s %s %s" gives "A B " with its
// last space kept. "%d" and a lone "%" are copied as they are.
TEST(FillIn, PutsTheValuesWhereThePatternAsks) {
    struct Case {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"%s Version %s", "A Version B"},
        {"%1$s Version %2$s", "A Version B"},
        {"%2$sの%1$s", "BのA"},
        {"100%% of %s", "100% of A"},
        {"%s %s %s", "A B "},
        {"%3$s|%d|%", "|%d|%"},
        {"plain", "plain"},
    };
    for (const Case& c : cases) EXPECT_EQ(FillIn(c.pattern, {"A", "B"}), c.text) << c.pattern;
}

}  // namespace
}  // namespace ostrel
