/*
 * Works out which languages the user wants the program's texts in, as catalogue names in order of
 * preference. UiLanguagePreferences asks Windows for the UI language and the preferred list, and
 * the other functions turn those into names without reading any settings. Each name passes through
 * CatalogueLocaleName, and names that give nothing or repeat an earlier one are dropped.
 */
#include "platform/win32/win32_ui_language.h"

#include <windows.h>

#include <algorithm>

#include "platform/win32/wide_text.h"

namespace ostrel {
namespace {

bool IsAsciiLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }

// A script subtag of BCP 47: four letters ("Hant", "Latn").
bool IsScript(std::wstring_view part) {
    // The length alone tells a script from a region, which has two letters or three digits.
    return part.size() == 4 && std::all_of(part.begin(), part.end(), IsAsciiLetter);
}

}  // namespace

// Cuts the name at its hyphens, checks the first part as the language and adds the first later
// part that is neither empty nor a script. "sr-Latn-RS" splits into "sr", "Latn" and "RS" and
// gives "sr_RS"; "zh-Hant" has no region and gives "zh".
std::string CatalogueLocaleName(std::wstring_view name) {
    // Without an underscore find gives npos, and substr then keeps the whole name.
    name = name.substr(0, name.find(L'_'));  // the sort order after the name
    std::vector<std::wstring_view> parts;
    while (!name.empty()) {
        const std::size_t hyphen = name.find(L'-');
        parts.push_back(name.substr(0, hyphen));
        name = hyphen == std::wstring_view::npos ? std::wstring_view() : name.substr(hyphen + 1);
    }
    // A language is two or three letters; "x-IV" (the invariant locale) and
    // private names are none.
    if (parts.empty() || parts[0].size() < 2 || parts[0].size() > 3 ||
        !std::all_of(parts[0].begin(), parts[0].end(), IsAsciiLetter)) {
        return {};
    }
    std::string result = Utf8FromWide(parts[0]);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (IsScript(parts[i]) || parts[i].empty()) continue;
        // The region, in capitals as catalogues name it ("JP"; "419" stays);
        // variants after it name no catalogue.
        std::string region = Utf8FromWide(parts[i]);
        for (char& c : region) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
        result += '_' + region;
        break;
    }
    return result;
}

std::wstring LocaleNameOfLanguage(unsigned short languageId) {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const int length =
        LCIDToLocaleName(MAKELCID(languageId, SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0);
    // The length counts the terminating null, so 0 is a failure and 1 an empty name; both give an
    // empty string.
    return length > 1 ? std::wstring(name, static_cast<std::size_t>(length - 1)) : std::wstring();
}

std::vector<std::wstring> SplitLanguageList(std::wstring_view list) {
    std::vector<std::wstring> names;
    // An empty name marks the end of the list, so anything after the double NUL is ignored. A list
    // without the final NULs still yields its last name.
    while (!list.empty() && list.front() != L'\0') {
        const std::size_t end = list.find(L'\0');
        names.emplace_back(list.substr(0, end));
        list = end == std::wstring_view::npos ? std::wstring_view() : list.substr(end + 1);
    }
    return names;
}

std::vector<std::string> UiLanguagePreferencesOf(std::wstring_view uiLanguage,
                                                 const std::vector<std::wstring>& preferred) {
    std::vector<std::string> preferences;
    const auto add = [&preferences](std::wstring_view name) {
        std::string mapped = CatalogueLocaleName(name);
        // Duplicates are compared after mapping, so "zh-Hant-TW" and "zh-TW" leave a single
        // "zh_TW" at the place of the first.
        if (!mapped.empty() &&
            std::find(preferences.begin(), preferences.end(), mapped) == preferences.end()) {
            preferences.push_back(std::move(mapped));
        }
    };
    add(uiLanguage);
    for (const std::wstring& name : preferred) add(name);
    return preferences;
}

std::vector<std::string> UiLanguagePreferences() {
    std::vector<std::wstring> preferred;
    ULONG count = 0;
    ULONG size = 0;
    // The first call, without a buffer, only reports the size in characters, NULs included; the
    // second fills the list.
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) && size > 0) {
        std::wstring list(size, L'\0');
        if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, list.data(), &size)) {
            preferred = SplitLanguageList(
                std::wstring_view(list.data(), std::min<std::size_t>(size, list.size())));
        }
    }
    // If either call failed, preferred is empty and the UI language still counts.
    return UiLanguagePreferencesOf(LocaleNameOfLanguage(GetUserDefaultUILanguage()), preferred);
}

}  // namespace ostrel
