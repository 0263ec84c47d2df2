#include "shell/app_frame.h"

#include "render/frame_compositor.h"
#include "shell/app_platform.h"
#include "shell/app_state.h"

namespace ostrel {

void ComposeAppFrame(AppState& state, AppPlatform& platform, ComposeMode mode) {
    ComposeFrame(platform.window, state.active.backBuffer, state.active.skin.get(), *state.store,
                 state.tick, state.settings, mode);
}

}  // namespace ostrel
