#pragma once
#include <string>

#include "platform/ui_texts.h"

namespace ostrel {

// The environment variables that decide how Qt reaches the desktop.
struct QtEnvironment {
    const char* qpaPlatform = nullptr;     // QT_QPA_PLATFORM
    const char* display = nullptr;         // DISPLAY
    const char* waylandDisplay = nullptr;  // WAYLAND_DISPLAY
    const char* sessionType = nullptr;     // XDG_SESSION_TYPE
};

struct QtPlatformChoice {
    // Value to give QT_QPA_PLATFORM, empty to leave it as it is.
    std::string platform;
    // The X11 platform was chosen but there is no X display to open: Qt
    // would abort the process.
    bool missingDisplay = false;
    // Qt is to reach the desktop through X11.
    bool usesX11 = false;
    // A Wayland compositor is there (WAYLAND_DISPLAY): a missing X display
    // means XWayland is not running.
    bool waylandDisplay = false;
};

// The program needs global positions, stacking hints and key grabs that
// Wayland does not give to clients: under a Wayland session it asks for X11
// (XWayland). A platform the user set explicitly stands.
QtPlatformChoice ChooseQtPlatform(const QtEnvironment& environment);

// What to tell the user who has no X display, and how to get one.
std::string MissingDisplayProblem(const QtPlatformChoice& choice, const UiTexts& texts);

// Applies the choice to this process before the QApplication is made, and
// keeps Qt from scaling: the program works in screen pixels; on X11 the
// window's pixels go to the server over the connection, not through shared
// memory; no input method is loaded. 1 when Qt can
// start, 0 with `problem` saying why not, in the language of `texts`.
int PrepareQtPlatform(std::string& problem, const UiTexts& texts = UiTexts());

}  // namespace ostrel
