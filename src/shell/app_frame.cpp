#include "shell/app_frame.h"

#include "render/frame_compositor.h"
#include "shell/app_platform.h"
#include "shell/app_state.h"

namespace ostrel {

FrameDamage ComposeAppFrame(AppState& state, AppPlatform& platform, ComposeMode mode) {
    const FrameRequest request{state.tick.TickCounter, state.tick.RedrawCycle,
                               state.tick.EffectiveTransparency, state.settings.WinMin == 1};
    return ComposeFrame(platform.window, state.active.backBuffer, state.active.skin.get(), *state.store,
                 request, mode);
}

}  // namespace ostrel
