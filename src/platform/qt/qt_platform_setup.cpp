#include "platform/qt/qt_platform_setup.h"

#include <cstdlib>
#include <string_view>

namespace ostrel {
namespace {

bool Set(const char* value) { return value != nullptr && value[0] != '\0'; }

const char* Get(const char* name) { return std::getenv(name); }

}  // namespace

QtPlatformChoice ChooseQtPlatform(const QtEnvironment& env) {
    QtPlatformChoice choice;
    std::string_view platform = Set(env.qpaPlatform) ? env.qpaPlatform : "";
    const bool wayland = Set(env.waylandDisplay) ||
                         (Set(env.sessionType) && std::string_view(env.sessionType) == "wayland");
    if (platform.empty() && wayland) {
        choice.platform = "xcb";
        platform = "xcb";
    }
    // Without a choice Qt picks xcb on this system whenever it can.
    const bool x11 = platform.empty() || platform == "xcb" || platform.substr(0, 4) == "xcb:";
    choice.missingDisplay = x11 && !Set(env.display);
    return choice;
}

int PrepareQtPlatform(std::string& problem) {
    const QtEnvironment env{Get("QT_QPA_PLATFORM"), Get("DISPLAY"), Get("WAYLAND_DISPLAY"),
                            Get("XDG_SESSION_TYPE")};
    const QtPlatformChoice choice = ChooseQtPlatform(env);
    if (choice.missingDisplay) {
        problem = "No X display to show the monitor on (DISPLAY is not set).";
        return 0;
    }
    if (!choice.platform.empty()) setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
    if (!Set(Get("QT_ENABLE_HIGHDPI_SCALING"))) setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    return 1;
}

}  // namespace ostrel
