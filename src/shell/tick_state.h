#pragma once
#include <cstdint>

#include "metrics/sampler_set.h"

namespace ostrel {

// When the UI poll's timer runs.
struct UiPollState {
    // The input reports its changes: the timer runs only while something the
    // poll reads may have changed, and not at all while no poll can decide
    // anything. Otherwise it runs whenever the program is not minimised.
    bool FollowsInput = false;
    bool UiTimerRunning = false;
    // Something the poll reads may have changed since it last ran.
    bool ChangePending = true;
};

// The tick driver's process-wide state.
struct TickState {
    // The current sampling tick, 0..14399 (one hour of 250 ms ticks).
    int32_t TickCounter = 0;
    // Ticks between full redraws: 0 (never), 1, 2 or 4; 1 before any skin.
    int32_t RedrawCycle = 1;
    // 1 while Ctrl+Shift reveals the window.
    int32_t RevealActive = 0;
    // The transparency percent of the next frame pushed.
    int32_t EffectiveTransparency = 0;
    // The samplers the active skin shows, set at its activation; none
    // without a skin. A tick runs only these.
    SamplerSet SkinSamplers = kNoSamplers;
    UiPollState Poll;
};

}  // namespace ostrel
