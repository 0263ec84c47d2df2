#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

// The user's languages for the program's texts, most wanted first, for
// ChooseUiTexts: the user's UI language (GetUserDefaultUILanguage), then the
// rest of the user's preferred UI languages in the order given in Settings.
// Empty when the system names none; the program then speaks English.
std::vector<std::string> UiLanguagePreferences();

// The parts behind it, each a plain mapping.

// A Windows locale name as the catalogues are named: "ja-JP" gives "ja_JP",
// "zh-Hant-TW" "zh_TW" (the script is a writing system, which no catalogue
// name here carries), "de-DE_phoneb" "de_DE" (a sort order says nothing about
// the language). Empty for an empty or neutral ("x-IV", "") name.
std::string CatalogueLocaleName(std::wstring_view windowsName);

// The locale name of a language identifier (LANGID), as LCIDToLocaleName
// gives it: 0x0411 gives "ja-JP"; empty for one the system does not know.
std::wstring LocaleNameOfLanguage(unsigned short languageId);

// The names of a list as GetUserPreferredUILanguages gives it with
// MUI_LANGUAGE_NAME: names each ended by a NUL, the list by one more.
std::vector<std::wstring> SplitLanguageList(std::wstring_view list);

// The preferences from the UI language and the preferred list: each name
// mapped as above, the UI language first, a name given twice kept once.
std::vector<std::string> UiLanguagePreferencesOf(std::wstring_view uiLanguage,
                                                 const std::vector<std::wstring>& preferred);

}  // namespace ostrel
