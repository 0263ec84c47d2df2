/*
 * Chooses the catalogue that suits the user's locale preferences, then translates and fills in
 * texts. ChooseUiTexts takes each preference apart, expands it into candidate names and returns a
 * UiTexts pointing at the first catalogue that bears one of them. That object holds only a
 * pointer, so the catalogues must outlive it; a null pointer stands for English. Translate hands
 * back views without copying, and FillIn builds a new string from a pattern.
 */
#include "platform/ui_texts.h"

#include <algorithm>
#include <vector>

namespace ostrel {
namespace {

constexpr std::string_view kEnglish = "en";

// A locale name taken apart: language[_territory][.codeset][@modifier]; the
// codeset says nothing about the language and is dropped.
struct LocaleName {
    std::string language;
    std::string territory;
    std::string modifier;
};

LocaleName ParseLocaleName(std::string_view name) {
    LocaleName parts;
    // The modifier comes off first, because cutting at the dot would take it away with the
    // codeset: "ja_JP.UTF-8@variant" yields "variant", and then "ja_JP" is left.
    const std::size_t at = name.find('@');
    if (at != std::string_view::npos) {
        parts.modifier = std::string(name.substr(at + 1));
        name = name.substr(0, at);
    }
    name = name.substr(0, name.find('.'));
    // Windows and web names write the territory after a hyphen.
    const std::size_t separator = name.find_first_of("_-");
    // Without a separator its position is npos, so the whole name becomes the language.
    parts.language = std::string(name.substr(0, separator));
    if (separator != std::string_view::npos)
        parts.territory = std::string(name.substr(separator + 1));
    return parts;
}

// The catalogue names a locale may be served by, most specific first.
std::vector<std::string> CandidateNames(const LocaleName& locale) {
    // "sr_RS@latin" gives "sr_RS@latin", "sr_RS", "sr@latin", "sr". Without a territory the forms
    // coincide, and add drops the repeats.
    std::vector<std::string> names;
    const auto add = [&names](std::string name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    const std::string withTerritory =
        locale.territory.empty() ? locale.language : locale.language + "_" + locale.territory;
    if (!locale.modifier.empty()) add(withTerritory + "@" + locale.modifier);
    add(withTerritory);
    if (!locale.modifier.empty()) add(locale.language + "@" + locale.modifier);
    add(locale.language);
    return names;
}

const MessageCatalogue* FindCatalogue(std::span<const MessageCatalogue> catalogues,
                                      std::string_view language) {
    for (const MessageCatalogue& catalogue : catalogues) {
        if (catalogue.language == language) return &catalogue;
    }
    return nullptr;
}

}  // namespace

std::string_view UiTexts::Language() const {
    return catalogue_ != nullptr ? catalogue_->language : kEnglish;
}

std::string_view UiTexts::Translate(std::string_view english) const {
    if (catalogue_ == nullptr) return english;
    for (const CatalogueEntry& entry : catalogue_->entries) {
        // An entry with an empty translation counts as untranslated, so the user sees the English
        // text rather than nothing.
        if (entry.english == english)
            return entry.translation.empty() ? english : entry.translation;
    }
    return english;
}

UiTexts ChooseUiTexts(std::span<const std::string> preferences,
                      std::span<const MessageCatalogue> catalogues) {
    for (const std::string& preference : preferences) {
        const LocaleName locale = ParseLocaleName(preference);
        if (locale.language.empty()) continue;
        // Catalogues are tried before the English test, so an "en_GB" catalogue, if supplied,
        // still serves that locale.
        for (const std::string& name : CandidateNames(locale)) {
            if (const MessageCatalogue* found = FindCatalogue(catalogues, name))
                return UiTexts(*found);
        }
        // The program's own language, and the locales that mean "untranslated".
        if (locale.language == kEnglish || locale.language == "C" || locale.language == "POSIX") {
            return UiTexts();
        }
    }
    return UiTexts();
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    std::size_t next = 0;
    // One pass over the pattern only: a "%s" inside an inserted value is not expanded again.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("%%")) {
            text += '%';
            ++i;
        } else if (rest.starts_with("%s")) {
            if (next < values.size()) text += values.begin()[next];
            // Counts on even when the values have run out; numbered places leave this count alone.
            ++next;
            ++i;
        } else if (rest.size() >= 4 && rest[0] == '%' && rest[1] >= '1' && rest[1] <= '9' &&
                   rest[2] == '$' && rest[3] == 's') {
            // "%2$s" gives index 1; skipping 3 here and 1 in the loop passes its four characters.
            const std::size_t index = static_cast<std::size_t>(rest[1] - '1');
            if (index < values.size()) text += values.begin()[index];
            i += 3;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace ostrel
