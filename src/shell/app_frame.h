#pragma once

#include "render/damaged_redraw.h"
#include "shell/tick_driver.h"

namespace ostrel {

struct AppPlatform;
struct AppState;

// Composes the active skin's frame from the program's records and pushes it
// to the main window with the effective transparency. Nothing happens
// without a drawable skin or while the program is minimised.
// Gives what the frame drew.
FrameDamage ComposeAppFrame(AppState& state, AppPlatform& platform, ComposeMode mode);

}  // namespace ostrel
