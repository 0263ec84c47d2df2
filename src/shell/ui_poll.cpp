/*
 * Decides when the UI timer has to run, so that it can rest while nothing changes. The state
 * shared by these functions is UiPollState: whether input reports its changes, whether the timer
 * runs, and whether a change still waits for a poll. UpdateUiPolling starts the timer for a
 * pending change; UiPollDue, at a later tick, consumes that change or stops the timer and asks for
 * the next report.
 */
#include "shell/ui_poll.h"

#include "platform/input.h"
#include "platform/main_window.h"
#include "platform/timers.h"
#include "shell/app_settings.h"
#include "shell/tick_driver.h"

namespace ostrel {

bool UiPollMatters(const TickState& tick, const AppSettings& settings, int32_t skinLoaded,
                   std::size_t buttonCount, const MainWindow& window) {
    if (settings.WinMin == 1) return false;
    if (buttonCount != 0) return true;
    if ((settings.WinView & (ViewAutoHide | ViewAutoTransparent | ViewClickThrough)) != 0) {
        return true;
    }
    if (tick.RevealActive == 1 || tick.EffectiveTransparency != settings.Layer) return true;
    // Asked last: the window system may have to be asked.
    if (skinLoaded == 1 && !window.IsVisible()) return true;
    return window.IsClickThrough();
}

bool UiWarpCheckDue(const UiPollState& poll, const AppSettings& settings, int32_t tickCounter) {
    if (!poll.FollowsInput || poll.UiTimerRunning || settings.WinMin == 1) return false;
    if ((settings.WinView & (ViewAutoHide | ViewAutoTransparent)) == 0) return false;
    // With WarpCheckTicks at 2, counter 4 is due and counter 5 is not.
    return tickCounter % WarpCheckTicks == 0;
}

void FollowInputChanges(UiPollState& poll, Input& input, InputEvents* events) {
    input.SetChangeEvents(events);
    poll.FollowsInput = events != nullptr && input.ReportsChanges() == 1;
    // Set even when reports end, so a state changed before the switch still gets a poll.
    poll.ChangePending = true;
}

void RunUiTimer(UiPollState& poll, Timers& timers, bool on) {
    if (on == poll.UiTimerRunning) return;
    if (on) {
        // A failed start leaves the flag false, so the next call with `on` tries again.
        poll.UiTimerRunning = timers.StartTimer(UiTimer, UiIntervalMs) == 1;
    } else {
        timers.StopTimer(UiTimer);
        poll.UiTimerRunning = false;
    }
}

void UpdateUiPolling(UiPollState& poll, Timers& timers, Input& input, bool matters,
                     int32_t winMin, bool changed) {
    if (!poll.FollowsInput) {
        RunUiTimer(poll, timers, winMin == 0);
        return;
    }
    if (changed) poll.ChangePending = true;
    if (!matters) {
        // ChangePending stays set here, so the change is polled once a poll matters again.
        RunUiTimer(poll, timers, false);
    } else if (poll.ChangePending) {
        RunUiTimer(poll, timers, true);
    } else if (!poll.UiTimerRunning) {
        input.ReportNextChange();
    }
}

bool UiPollDue(UiPollState& poll, Timers& timers, Input& input) {
    if (!poll.FollowsInput) return true;
    const bool inputChanged = input.TakeChanges();
    const bool due = inputChanged || poll.ChangePending;
    // Cleared before the poll runs; a caller that sets it after an acting poll therefore earns one
    // more tick.
    poll.ChangePending = false;
    if (due) return true;
    RunUiTimer(poll, timers, false);
    input.ReportNextChange();
    return false;
}

}  // namespace ostrel
