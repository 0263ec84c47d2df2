/*
 * Turns four environment variables into an ordered list of languages that is never empty. One
 * variable settles the locale first, and LANGUAGE is looked at only when that locale wants
 * translation. The overload without arguments feeds the other one from the environment.
 */
#include "platform/linux/message_locale.h"

#include <cstdlib>
#include <string_view>

namespace ostrel {
namespace {

// An empty variable counts as unset, so an empty LC_ALL lets LC_MESSAGES or LANG decide.
bool Set(const char* value) { return value != nullptr && value[0] != '\0'; }

bool Untranslated(std::string_view locale) {
    // Only these: C.UTF-8 can show every text, so LANGUAGE stands there.
    return locale == "C" || locale == "POSIX";
}

}  // namespace

std::vector<std::string> MessageLanguagePreferences(const MessageLocaleVariables& variables) {
    const char* locale = nullptr;
    for (const char* candidate : {variables.lcAll, variables.lcMessages, variables.lang}) {
        if (Set(candidate)) {
            locale = candidate;
            break;
        }
    }
    if (locale == nullptr || Untranslated(locale)) return {"C"};
    std::vector<std::string> preferences;
    if (Set(variables.language)) {
        std::string_view list = variables.language;
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            const std::string_view entry = list.substr(0, colon);
            // Empty entries are skipped: "sv::de:" gives "sv" and "de", while ":" gives nothing
            // and leaves the choice to the locale.
            if (!entry.empty()) preferences.emplace_back(entry);
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    if (preferences.empty()) preferences.emplace_back(locale);
    return preferences;
}

std::vector<std::string> MessageLanguagePreferences() {
    return MessageLanguagePreferences({std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                       std::getenv("LC_MESSAGES"), std::getenv("LANG")});
}

}  // namespace ostrel
