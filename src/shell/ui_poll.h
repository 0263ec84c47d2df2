#pragma once
#include <cstddef>
#include <cstdint>

#include "shell/tick_state.h"

namespace ostrel {

class Input;
class InputEvents;
class MainWindow;
class Timers;
struct AppSettings;

// Whether a UI poll could decide anything now, wherever the pointer is and
// whatever keys are down: not while minimised; always with skin buttons
// (hover and press), auto-hide, auto-transparency or click-through, during a
// reveal and while it has something to undo (a hidden window, a
// transparency or click-through the reveal would replace). Without any of
// them a poll changes nothing on the screen.
bool UiPollMatters(const TickState& tick, const AppSettings& settings, int32_t skinLoaded,
                   std::size_t buttonCount, const MainWindow& window);

// A pointer warped by another client (XWarpPointer, as xdotool and remote
// desktops do) moves without a report. Over the window the window's own
// pointer events tell of it; its distance from the window nothing does. So
// while the UI timer rests in a mode that reads that distance (auto-hide,
// auto-transparency), every second sampling tick (500 ms) runs a poll too,
// without a wake-up of its own.
constexpr int32_t WarpCheckTicks = 2;
bool UiWarpCheckDue(const UiPollState& poll, const AppSettings& settings, int32_t tickCounter);

// The program hears the input's change reports from now on (null: no more).
void FollowInputChanges(UiPollState& poll, Input& input, InputEvents* events);

// Starts or stops the UI timer, unless it already is so.
void RunUiTimer(UiPollState& poll, Timers& timers, bool on);

// After each handler: `changed` when it may have changed something a poll
// reads (a command, a window event, reported input; not the timers). An
// input that reports nothing is polled while the program is not minimised.
// Otherwise the timer runs while a poll matters and something changed since
// the last one, and the input is asked for its next report once it stops.
void UpdateUiPolling(UiPollState& poll, Timers& timers, Input& input, bool matters,
                     int32_t winMin, bool changed);

// At each tick of the UI timer: whether the poll runs. A poll with nothing
// changed since the last one, which itself did nothing, would decide
// exactly what that one decided (each decision acts only on a difference),
// so it is left out: the timer stops and waits for the next report. The
// caller sets ChangePending after a poll that acted.
bool UiPollDue(UiPollState& poll, Timers& timers, Input& input);

}  // namespace ostrel
