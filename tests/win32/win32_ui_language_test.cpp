/*
 * Follows a user's language settings from Windows to the texts the program shows. Language
 * identifiers become Windows locale names, these become catalogue names, and the ordered list of
 * them picks a catalogue, with English when none matches. The steps are checked on fixed tables
 * first; the last test reads the settings of the account that runs it.
 */
#include "platform/win32/win32_ui_language.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/ui_texts.h"
#include "resources/message_catalogues.h"

namespace ostrel::test {
namespace {

TEST(Win32UiLanguage, WindowsNamesBecomeCatalogueNames) {
    // Language and region survive, with their case normalised, while script, variant and sort
    // order are dropped: zh-Hant-TW gives zh_TW and de-DE_phoneb gives de_DE. A name without a
    // usable language gives an empty string.
    const struct {
        const wchar_t* windows;
        const char* catalogue;
    } cases[] = {
        {L"ja-JP", "ja_JP"},          {L"ja", "ja"},
        {L"en-US", "en_US"},          {L"pt-BR", "pt_BR"},
        {L"zh-Hant-TW", "zh_TW"},     {L"sr-Latn-RS", "sr_RS"},
        {L"uz-Latn", "uz"},           {L"de-DE_phoneb", "de_DE"},
        {L"JA-jp", "ja_JP"},          {L"haw-US", "haw_US"},
        {L"ca-ES-valencia", "ca_ES"}, {L"", ""},
        {L"es-419", "es_419"},        {L"x-IV", ""},  // the invariant locale: no language
        {L"-JP", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CatalogueLocaleName(c.windows), c.catalogue);
    }
}

TEST(Win32UiLanguage, LanguageIdentifiersHaveTheirNames) {
    const struct {
        unsigned short id;
        const wchar_t* name;
    } cases[] = {
        {0x0411, L"ja-JP"},
        {0x0409, L"en-US"},
        {0x0407, L"de-DE"},
        {0x0416, L"pt-BR"},
        {0x0404, L"zh-TW"},
    };
    for (const auto& c : cases) EXPECT_EQ(LocaleNameOfLanguage(c.id), c.name) << c.id;
}

TEST(Win32UiLanguage, ListsAreSplitAtTheirNuls) {
    using List = std::vector<std::wstring>;
    // The explicit length is needed because a view made from the bare literal would stop at the
    // first NUL. 14 includes the literal's own terminator, and the run of NULs at the end must add
    // no empty entries.
    EXPECT_EQ(SplitLanguageList(std::wstring_view(L"ja-JP\0en-US\0\0", 14)),
              (List{L"ja-JP", L"en-US"}));
    EXPECT_EQ(SplitLanguageList(std::wstring_view(L"ja-JP\0", 6)), List{L"ja-JP"});
    EXPECT_EQ(SplitLanguageList(std::wstring_view(L"ja-JP", 5)), List{L"ja-JP"});  // unended
    EXPECT_EQ(SplitLanguageList(std::wstring_view(L"\0\0", 2)), List{});
    EXPECT_EQ(SplitLanguageList({}), List{});
}

// What the program then speaks: Japanese for a Japanese user, English for
// every language without a catalogue, the user's order deciding between them.
TEST(Win32UiLanguage, ThePreferencesChooseTheCatalogue) {
    const struct {
        const wchar_t* ui;
        std::vector<std::wstring> preferred;
        std::vector<std::string> preferences;
        const char* spoken;
    } cases[] = {
        {L"ja-JP", {L"ja-JP"}, {"ja_JP"}, "ja"},
        {L"ja-JP", {}, {"ja_JP"}, "ja"},
        {L"en-US", {L"en-US"}, {"en_US"}, "en"},
        {L"en-GB", {L"en-GB", L"ja-JP"}, {"en_GB", "ja_JP"}, "en"},  // English comes first
        {L"de-DE", {L"de-DE"}, {"de_DE"}, "en"},
        {L"de-DE", {L"de-DE", L"ja-JP"}, {"de_DE", "ja_JP"}, "ja"},  // no German: the next
        {L"fr-FR", {L"ja-JP", L"fr-FR"}, {"fr_FR", "ja_JP"}, "ja"},
        {L"", {}, {}, "en"},
        {L"x-IV", {L"ja"}, {"ja"}, "ja"},
    };
    for (const auto& c : cases) {
        // The UI language goes first, then the preferred list without repeats or names that
        // convert to nothing. So fr-FR with {ja-JP, fr-FR} gives fr_FR, ja_JP.
        const std::vector<std::string> preferences = UiLanguagePreferencesOf(c.ui, c.preferred);
        EXPECT_EQ(preferences, c.preferences);
        // English as the fallback applies only once the whole list is used up: de_DE alone gives
        // en, but de_DE followed by ja_JP gives ja.
        EXPECT_EQ(ChooseUiTexts(preferences, BuiltInCatalogues()).Language(), c.spoken);
    }
}

TEST(Win32UiLanguage, TheUsersUiLanguageComesFirst) {
    const std::vector<std::string> preferences = UiLanguagePreferences();
    // Must stop the test when the list is empty, since front() on an empty vector is undefined.
    ASSERT_FALSE(preferences.empty());
    EXPECT_EQ(preferences.front(),
              CatalogueLocaleName(LocaleNameOfLanguage(GetUserDefaultUILanguage())));
}

}  // namespace
}  // namespace ostrel::test
