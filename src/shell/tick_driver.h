#pragma once
#include <cstdint>

#include "metrics/metric_store.h"
#include "metrics/sampling_round.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "platform/system_info.h"
#include "platform/timers.h"
#include "render/compose_mode.h"
#include "shell/app_settings.h"
#include "shell/tick_state.h"

namespace ostrel {

constexpr int SamplingTimer = 1;
constexpr int UiTimer = 2;
constexpr int SamplingIntervalMs = 250;
constexpr int UiIntervalMs = 100;

// The cursor distances of the view modes, in pixels.
constexpr int32_t AutoHideDistance = 20;
constexpr int32_t AutoTransparentDistance = 120;
constexpr int32_t AutoTransparentMost = 90;

// The parts of the program the two handlers call on: frame composition and
// the skin buttons' hover and press states.
class TickHooks {
public:
    virtual ~TickHooks() = default;
    virtual void ComposeFrame(ComposeMode mode) = 0;
    // 1 when a button's state changed.
    virtual int UpdateButtonStates() = 0;
};

// Timer 1, every 250 ms: the local time and the samplers of
// sampling.samplers (all six by default) with the tick number in progress,
// then the tick moves on, and every RedrawCycle ticks a full frame unless the
// program is minimised. shownInterfaceCount is the largest interface number
// the skin uses, 0 without a skin.
void OnSamplingTick(TickState& tick, const AppSettings& settings, int32_t shownInterfaceCount,
                    SamplingContext sampling, TickHooks& hooks);

// Timer 2, every 100 ms: button states, the Ctrl+Shift reveal, auto-hide and
// auto-transparency. Returns 1 when the cursor distance cannot be measured,
// else 0.
int OnUiTick(TickState& tick, const AppSettings& settings, int32_t skinLoaded, MainWindow& window,
             const Input& input, TickHooks& hooks);

// The transparency of auto-transparency: layer from 120 pixels away, rising
// linearly to 90 with the cursor over the window.
int32_t AutoTransparency(int32_t distance, int32_t layer);

// One tick of each timer delivered at once, then both timers started, in
// that order (window creation); and both stopped, timer 1 first. The UI
// poll does nothing while the program is minimised, so its timer runs only
// while it is not (winMin 0): a minimised program wakes for sampling alone.
// Whether the UI timer runs is kept in tick.Poll (shell/ui_poll.h).
void StartTickTimers(TickState& tick, Timers& timers, TimerEvents& events, int32_t winMin);
void StopTickTimers(TickState& tick, Timers& timers);
// Starts the UI poll's timer when winMin is 0, stops it when it is 1.
void SetUiPolling(TickState& tick, Timers& timers, int32_t winMin);

}  // namespace ostrel
