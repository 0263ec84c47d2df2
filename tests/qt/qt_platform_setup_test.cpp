/*
 * Checks which Qt platform is asked for under a given environment, and the message for a user
 * without a display. A platform the user named is left alone; otherwise any sign of Wayland asks
 * for xcb, and the rest get an empty string, meaning no request. The choice is then passed on to
 * build the message.
 */
#include "platform/qt/qt_platform_setup.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(ChooseQtPlatform, AsksForX11UnderWaylandAndNeedsADisplayForIt) {
    const struct {
        const char* name;
        // The rows fill this with the user's platform, the X display, the Wayland display and the
        // session type; null means unset.
        QtEnvironment env;
        const char* platform;
        // Not tied to the platform string: a user's own xcb leaves that empty and still needs a
        // display, while offscreen does not.
        bool missingDisplay;
    } cases[] = {
        {"plain X11 session", {nullptr, ":0", nullptr, "x11"}, "", false},
        {"wayland display", {nullptr, ":0", "wayland-0", "wayland"}, "xcb", false},
        {"wayland session only", {nullptr, ":1", nullptr, "wayland"}, "xcb", false},
        {"wayland without XWayland", {nullptr, nullptr, "wayland-0", nullptr}, "xcb", true},
        {"no display at all", {nullptr, nullptr, nullptr, nullptr}, "", true},
        {"empty display", {nullptr, "", nullptr, nullptr}, "", true},
        {"user chose offscreen", {"offscreen", nullptr, nullptr, nullptr}, "", false},
        {"user chose wayland", {"wayland", nullptr, "wayland-0", "wayland"}, "", false},
        {"user chose xcb without display", {"xcb", nullptr, nullptr, nullptr}, "", true},
    };
    for (const auto& c : cases) {
        const QtPlatformChoice choice = ChooseQtPlatform(c.env);
        EXPECT_EQ(choice.platform, c.platform) << c.name;
        EXPECT_EQ(choice.missingDisplay, c.missingDisplay) << c.name;
    }
}

TEST(MissingDisplayProblem, SaysHowToGetADisplayAndNamesXWaylandUnderWayland) {
    const QtPlatformChoice x11 = ChooseQtPlatform({nullptr, nullptr, nullptr, nullptr});
    const QtPlatformChoice wayland = ChooseQtPlatform({nullptr, nullptr, "wayland-0", nullptr});
    const std::string plain = MissingDisplayProblem(x11, UiTexts());
    EXPECT_NE(plain.find("DISPLAY=:0"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("XWayland"), std::string::npos) << plain;
    const std::string session = MissingDisplayProblem(wayland, UiTexts());
    EXPECT_NE(session.find("XWayland"), std::string::npos) << session;
    // The search is case-sensitive, so the message needs the lowercase word as well as the
    // XWayland found above.
    EXPECT_NE(session.find("xwayland"), std::string::npos) << session;
}

}  // namespace
}  // namespace ostrel
