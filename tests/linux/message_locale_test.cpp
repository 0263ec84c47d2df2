/*
 * Checks, case by case, which message languages follow from the four locale variables and in what
 * order they are tried.
 */
#include "platform/linux/message_locale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrel {
namespace {

using Preferences = std::vector<std::string>;

TEST(MessageLanguagePreferences, FollowsTheVariablesAsGettextDoes) {
    struct Case {
        const char* name;
        // The values stand in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG; nullptr is a variable
        // that isn't set.
        MessageLocaleVariables variables;
        Preferences preferences;
    } cases[] = {
        {"LANG alone", {nullptr, nullptr, nullptr, "ja_JP.UTF-8"}, {"ja_JP.UTF-8"}},
        {"LC_MESSAGES over LANG",
         {nullptr, nullptr, "ja_JP.UTF-8", "en_US.UTF-8"},
         {"ja_JP.UTF-8"}},
        {"LC_ALL over both",
         {nullptr, "en_US.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8"},
         {"en_US.UTF-8"}},
        {"an empty variable counts as unset", {"", "", "", "ja_JP.UTF-8"}, {"ja_JP.UTF-8"}},
        {"LANGUAGE's list stands for the locale",
         {"de:ja::fr", nullptr, nullptr, "en_US.UTF-8"},
         {"de", "ja", "fr"}},
        {"the C locale ignores LANGUAGE", {"ja", nullptr, nullptr, "C"}, {"C"}},
        {"C.UTF-8 shows any text, so LANGUAGE stands", {"ja", "C.UTF-8", nullptr, nullptr},
         {"ja"}},
        {"C.UTF-8 alone", {nullptr, "C.UTF-8", nullptr, "ja_JP.UTF-8"}, {"C.UTF-8"}},
        {"so does POSIX", {"ja", nullptr, "POSIX", nullptr}, {"C"}},
        {"nothing set is the C locale", {"ja", nullptr, nullptr, nullptr}, {"C"}},
    };
    // The whole list is compared, so order counts and so does the dropping of empty entries:
    // "de:ja::fr" gives three languages. A locale of C or POSIX gives "C" alone, whatever LANGUAGE
    // says.
    for (const Case& c : cases) {
        EXPECT_EQ(MessageLanguagePreferences(c.variables), c.preferences) << c.name;
    }
}

}  // namespace
}  // namespace ostrel
