#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace ostrel {

// One translation of a catalogue: the English text the program is written
// with (the gettext msgid) and the same text in the catalogue's language.
struct CatalogueEntry {
    std::string_view english;
    std::string_view translation;
};

// The translations of one language, compiled in from its po/ catalogue.
struct MessageCatalogue {
    std::string_view language;  // as the catalogue is named: "ja", "pt_BR"
    std::span<const CatalogueEntry> entries;
};

// The language the program speaks to the user, chosen once at start. The
// program's texts are written in English; a text a catalogue does not hold
// stays English, as gettext does.
class UiTexts {
public:
    UiTexts() = default;
    explicit UiTexts(const MessageCatalogue& catalogue) : catalogue_(&catalogue) {}

    // "en", or the catalogue's language.
    std::string_view Language() const;
    std::string_view Translate(std::string_view english) const;

private:
    const MessageCatalogue* catalogue_ = nullptr;
};

// Marks an English text kept in a table so that the catalogue tools find it;
// it is translated where it is shown.
constexpr std::string_view Untranslated(std::string_view english) { return english; }

// The language of the first preference that the program speaks, in the order
// the user gave them. A preference is a locale name ("ja_JP.UTF-8@variant",
// "ja-JP", "ja"): it matches a catalogue of the same language and territory,
// else of the same language. English needs no catalogue, so a preference for
// it ends the search; with no match the program speaks English.
UiTexts ChooseUiTexts(std::span<const std::string> preferences,
                      std::span<const MessageCatalogue> catalogues);

// A translated pattern with its values put in: "%s" takes the next value,
// "%1$s" to "%9$s" name one (a translation may need another order), "%%" is
// a percent sign. A value the pattern names but was not given is left out.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace ostrel
