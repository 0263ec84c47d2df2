#pragma once
#include <cstdint>

#include "metrics/sampler_set.h"

namespace ostrel {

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
};

}  // namespace ostrel
