/*
 * Checks window scales against the menu's list and applies a chosen one to both the settings and
 * the window.
 */
#include "shell/window_scale.h"

#include <algorithm>

#include "platform/main_window.h"
#include "render/window_placement.h"
#include "shell/app_platform.h"
#include "shell/app_state.h"

namespace ostrel {

int32_t KnownWindowScale(int32_t value) {
    return std::find(kWindowScales.begin(), kWindowScales.end(), value) != kWindowScales.end()
               ? value
               : 0;
}

int SetWindowScale(int k, AppState& state, AppPlatform& platform) {
    if (k < 0 || k >= static_cast<int>(kWindowScales.size())) return 0;
    state.settings.WinScale = kWindowScales[k];
    // The anchor must be recorded while the old size still holds; RestoreAnchor then places the
    // resized window by it.
    RecordAnchor(platform.window, platform.screens, state.anchor);
    platform.window.SetFrameScale(state.settings.WinScale);
    RestoreAnchor(platform.window, platform.screens, state.anchor);
    return 1;
}

}  // namespace ostrel
