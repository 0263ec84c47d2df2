/*
 * Does the work of the program's two timers: one takes samples and redraws full frames, the other
 * follows the cursor, the keys and the skin buttons. Both keep their state in TickState. A UI poll
 * goes through button states, reveal, auto-hide and auto-transparency in that order, and an
 * earlier step can end it before the later ones run.
 */
#include "shell/tick_driver.h"

#include "metrics/sampling_cadence.h"
#include "render/window_placement.h"
#include "shell/ui_poll.h"

namespace ostrel {

namespace {

// Asked by both reveal and auto-hide, so neither brings up a minimised window or one without a
// skin.
bool MayShow(const AppSettings& settings, int32_t skinLoaded) {
    return settings.WinMin == 0 && skinLoaded == 1;
}

// Ctrl+Shift lifts click-through and the user's transparency holds while
// Shift stays down. Returns true when the poll ends here.
bool HandleReveal(TickState& tick, const AppSettings& settings, int32_t skinLoaded,
                  MainWindow& window, const Input& input, TickHooks& hooks) {
    const bool shift = input.IsShiftDown();
    const bool ctrl = input.IsCtrlDown();
    if (shift && ctrl) {
        // Only the first poll of a hold changes the window and composes; later ones just end the
        // poll.
        if (tick.RevealActive == 0) {
            if (!window.IsVisible() && MayShow(settings, skinLoaded))
                window.ShowWithoutActivation();
            window.SetClickThrough(false);
            tick.EffectiveTransparency = settings.Layer;
            hooks.ComposeFrame(ComposeMode::ButtonsOnly);
        }
        tick.RevealActive = 1;
        return true;
    }
    // Shift alone prolongs a reveal already begun but cannot begin one; without one the poll goes
    // on.
    if (shift) return tick.RevealActive == 1;
    if (tick.RevealActive == 1 && (settings.WinView & ViewClickThrough) != 0) {
        window.SetClickThrough(true);
        tick.EffectiveTransparency = settings.Layer;
        hooks.ComposeFrame(ComposeMode::ButtonsOnly);
    }
    tick.RevealActive = 0;
    return false;
}

// Returns true when the poll ends here: an open dialog or menu must not make
// the window vanish under it.
bool HandleAutoHide(const AppSettings& settings, int32_t skinLoaded, int32_t distance,
                    MainWindow& window, const Input& input) {
    // Ending the poll here also leaves the transparency as it is.
    if (!window.IsEnabled() || input.IsPopupMenuOpen()) return true;
    const bool visible = window.IsVisible();
    if (distance >= AutoHideDistance) {
        if (!visible && MayShow(settings, skinLoaded)) window.ShowWithoutActivation();
    } else if (visible) {
        window.Hide();
    }
    return false;
}

}  // namespace

void OnSamplingTick(TickState& tick, const AppSettings& settings, int32_t shownInterfaceCount,
                    SamplingContext sampling, TickHooks& hooks) {
    sampling.store.localTime = sampling.system.QueryLocalTime();
    RunSamplers(sampling, tick.TickCounter, shownInterfaceCount);
    tick.TickCounter = (tick.TickCounter + 1) % TickWrap;
    // The counter has already moved on: with a cycle of 4, the redraw follows the samplers of tick
    // 3. Testing for 0 first also keeps the remainder from dividing by zero.
    if (tick.RedrawCycle != 0 && settings.WinMin == 0 && tick.TickCounter % tick.RedrawCycle == 0) {
        hooks.ComposeFrame(ComposeMode::Full);
    }
}

int OnUiTick(TickState& tick, const AppSettings& settings, int32_t skinLoaded, MainWindow& window,
             const Input& input, TickHooks& hooks) {
    if (settings.WinMin == 1) return 0;
    if (hooks.UpdateButtonStates() == 1) hooks.ComposeFrame(ComposeMode::ButtonsOnly);
    if (HandleReveal(tick, settings, skinLoaded, window, input, hooks)) return 0;
    const int32_t distance = CursorDistance(window, input);
    // Must come before the view modes, since -1 would pass for a distance under 20 and hide the
    // window.
    if (distance == -1) return 1;
    if ((settings.WinView & ViewAutoHide) != 0 &&
        HandleAutoHide(settings, skinLoaded, distance, window, input)) {
        return 0;
    }
    if ((settings.WinView & ViewAutoTransparent) != 0) {
        const int32_t transparency = AutoTransparency(distance, settings.Layer);
        // A frame is composed only when the value changes, not on every poll with a resting
        // cursor.
        if (transparency != tick.EffectiveTransparency) {
            tick.EffectiveTransparency = transparency;
            hooks.ComposeFrame(ComposeMode::ButtonsOnly);
        }
    }
    return 0;
}

// For layer 10 at distance 60: 60 / 1.2 is 50, times 0.8 is 40, plus 10 gives 50. A layer above 90
// falls towards 90 instead.
int32_t AutoTransparency(int32_t distance, int32_t layer) {
    if (distance >= AutoTransparentDistance) return layer;
    // Between layer and 90 for every layer, so the conversion never overflows.
    const double t = (AutoTransparentDistance - distance) / 1.2 *
                         ((AutoTransparentMost - static_cast<double>(layer)) / 100.0) +
                     layer;
    return static_cast<int32_t>(t);
}

void StartTickTimers(TickState& tick, Timers& timers, TimerEvents& events, int32_t winMin) {
    // Delivered by hand, so the first samples need not wait for a full interval.
    events.OnTimer(SamplingTimer);
    timers.StartTimer(SamplingTimer, SamplingIntervalMs);
    events.OnTimer(UiTimer);
    SetUiPolling(tick, timers, winMin);
}

void SetUiPolling(TickState& tick, Timers& timers, int32_t winMin) {
    RunUiTimer(tick.Poll, timers, winMin == 0);
}

void StopTickTimers(TickState& tick, Timers& timers) {
    timers.StopTimer(SamplingTimer);
    tick.Poll.UiTimerRunning = true;  // stopped whatever the record says
    RunUiTimer(tick.Poll, timers, false);
}

}  // namespace ostrel
