#pragma once
#include <string>
#include <vector>

namespace ostrel {

// The environment variables gettext reads to choose the language of messages.
struct MessageLocaleVariables {
    const char* language = nullptr;    // LANGUAGE: a ':'-separated list of preferences
    const char* lcAll = nullptr;       // LC_ALL
    const char* lcMessages = nullptr;  // LC_MESSAGES
    const char* lang = nullptr;        // LANG
};

// The user's languages for messages, most wanted first, as gettext finds
// them: the locale of messages is the first of LC_ALL, LC_MESSAGES and LANG
// that is set; when that is "C" or "POSIX" (or nothing is set) the program
// speaks untranslated English whatever LANGUAGE says; otherwise LANGUAGE's
// list, when it has one, stands for the locale. Unlike gettext the locale
// does not have to be installed on the system: the program's texts carry
// their own catalogues.
std::vector<std::string> MessageLanguagePreferences(const MessageLocaleVariables& variables);

// The same for this process's environment.
std::vector<std::string> MessageLanguagePreferences();

}  // namespace ostrel
