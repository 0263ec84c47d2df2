#pragma once

#include "platform/ui_texts.h"

namespace ostrel {

struct AppPlatform;
struct AppState;

// The skin information dialog over the window, showing the active skin (or
// its placeholders without one); the skin's files are looked up in the skin
// folder that holds it.
void RunSkinInfoCommand(AppState& state, AppPlatform& platform);

// The About dialog over the window.
void RunAboutCommand(AppPlatform& platform, const UiTexts& texts);

}  // namespace ostrel
