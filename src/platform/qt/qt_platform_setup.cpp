#include "platform/qt/qt_platform_setup.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace ostrel {
namespace {

bool Set(const char* value) { return value != nullptr && value[0] != '\0'; }

const char* Get(const char* name) { return std::getenv(name); }

// Qt ends the process when it cannot reach the X server; asking first lets
// the program say why instead.
bool DisplayAnswers() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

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
    choice.usesX11 = x11;
    choice.missingDisplay = x11 && !Set(env.display);
    choice.waylandDisplay = Set(env.waylandDisplay);
    return choice;
}

std::string MissingDisplayProblem(const QtPlatformChoice& choice, const UiTexts& texts) {
    if (choice.waylandDisplay) {
        return std::string(texts.Translate(
            "this Wayland session offers no X display (DISPLAY is not set), and the monitor "
            "needs one: install XWayland (the xwayland package), make sure the desktop starts "
            "it, then start the monitor again"));
    }
    return std::string(texts.Translate(
        "there is no X display to show the monitor on (DISPLAY is not set): start it from a "
        "desktop session, or name the display, as in DISPLAY=:0 ostrel-monitor"));
}

int PrepareQtPlatform(std::string& problem, const UiTexts& texts) {
    const QtEnvironment env{Get("QT_QPA_PLATFORM"), Get("DISPLAY"), Get("WAYLAND_DISPLAY"),
                            Get("XDG_SESSION_TYPE")};
    const QtPlatformChoice choice = ChooseQtPlatform(env);
    if (choice.missingDisplay) {
        problem = MissingDisplayProblem(choice, texts);
        return 0;
    }
    if (choice.usesX11 && !DisplayAnswers()) {
        problem = FillIn(texts.Translate("the X display '%s' cannot be opened: no X server answers "
                                         "there, or it does not let this user in"),
                         {env.display});
        return 0;
    }
    if (!choice.platform.empty()) setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
    if (!Set(Get("QT_ENABLE_HIGHDPI_SCALING"))) setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    // Through shared memory Qt waits for the server at every paint of the
    // window (a round trip that wakes this process and Qt's event thread);
    // the frames pushed are the changed bands of a small window, as cheap
    // to send over the connection, and then a paint waits for nothing.
    if (choice.usesX11 && !Set(Get("QT_XCB_NO_MITSHM"))) setenv("QT_XCB_NO_MITSHM", "1", 1);
    // Nothing in the program takes typed text (its one text box is read
    // only), so no input method is loaded: neither the compose plugin nor
    // the one the session names, with its bus connection.
    setenv("QT_IM_MODULE", "none", 1);
    return 1;
}

}  // namespace ostrel
