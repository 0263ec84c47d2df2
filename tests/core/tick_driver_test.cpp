#include "shell/tick_driver.h"

#include <gtest/gtest.h>

#include <vector>

#include "metrics/performance_counters.h"

#include "fakes/fake_input.h"
#include "fakes/fake_main_window.h"
#include "fakes/fake_system_info.h"
#include "fakes/fake_tick_hooks.h"
#include "fakes/fake_timers.h"
#include "support/fresh_store.h"

namespace ostrel::test {
namespace {

struct SamplingBench {
    TickState tick;
    AppSettings settings;
    FakeSystemInfo system;
    InterfaceTables tables;
    std::unique_ptr<MetricStore> store = FreshStore();
    FakeTickHooks hooks;

    void Run(int ticks, SamplerSet samplers = kAllSamplers) {
        for (int k = 0; k < ticks; ++k) {
            OnSamplingTick(tick, settings, 1, {*store, tables, system, samplers}, hooks);
        }
    }
};

TEST(TickDriver, FirstTickSamplesAsTickZeroAndStoresAtEntryOne) {
    SamplingBench bench;
    bench.system.systemTimes.processorCount = 1;
    bench.system.localTime.year = 2024;
    bench.system.power.BatteryLifePercent = 55;
    bench.system.memory = {1, 4, 1, 4, 1, 4};
    bench.Run(1);
    EXPECT_EQ(bench.tick.TickCounter, 1);
    EXPECT_EQ(bench.store->localTime.year, 2024);
    EXPECT_EQ(bench.store->cpuHistoryIndex, 1);
    EXPECT_EQ(bench.store->cpuHistory[1], 0);
    EXPECT_EQ(bench.store->memoryHistoryIndex, 1);
    EXPECT_EQ(bench.store->physicalUsedHistory[1], 75.0);
    EXPECT_EQ(bench.store->batteryHistoryIndex, 1);
    EXPECT_EQ(bench.store->batteryHistory[1], 55);
    EXPECT_EQ(bench.store->cpuHistory[0], -1);
    EXPECT_FALSE(HasValue(bench.store->physicalUsedHistory[0]));
}

TEST(TickDriver, RunsOnlyTheSamplersOfTheSetAndAlwaysReadsTheTime) {
    const struct {
        SamplerSet samplers;
        bool cpu, memory, battery, counters;
    } cases[] = {{kNoSamplers, false, false, false, false},
                 {kSamplerCpu, true, false, false, false},
                 {kSamplerMemory | kSamplerBattery, false, true, true, false},
                 {kSamplerProcessors, false, false, false, true},
                 {kAllSamplers, true, true, true, true}};
    for (const auto& c : cases) {
        SamplingBench bench;
        InitPerformanceCounters(*bench.store, bench.system);
        bench.system.systemTimes.processorCount = 1;
        bench.system.localTime.year = 2025;
        bench.system.memory = {1, 4, 1, 4, 1, 4};
        bench.Run(4, c.samplers);
        EXPECT_EQ(bench.tick.TickCounter, 4);
        EXPECT_EQ(bench.store->localTime.year, 2025);
        EXPECT_EQ(bench.store->cpuHistoryIndex == 1, c.cpu) << c.samplers;
        EXPECT_EQ(HasValue(bench.store->physicalUsedHistory[1]), c.memory) << c.samplers;
        EXPECT_EQ(bench.system.powerReads > 0, c.battery) << c.samplers;
        EXPECT_EQ(bench.system.collections > 0, c.counters) << c.samplers;
    }
}

TEST(TickDriver, FullRedrawsEveryCycleWithoutGapAtTheWrap) {
    const struct {
        int32_t cycle, winMin;
        std::vector<int32_t> redrawnAfter;  // TickCounter values after a full frame
    } cases[] = {{4, 0, {14396, 0, 4}},
                 {2, 0, {14394, 14396, 14398, 0, 2, 4}},
                 {0, 0, {}},
                 {4, 1, {}}};
    for (const auto& c : cases) {
        SamplingBench bench;
        bench.tick.RedrawCycle = c.cycle;
        bench.settings.WinMin = c.winMin;
        bench.tick.TickCounter = 14392;
        std::vector<int32_t> redrawnAfter;
        for (int k = 0; k < 13; ++k) {
            const size_t before = bench.hooks.composed.size();
            bench.Run(1);
            if (bench.hooks.composed.size() != before) redrawnAfter.push_back(bench.tick.TickCounter);
        }
        EXPECT_EQ(redrawnAfter, c.redrawnAfter) << c.cycle << "/" << c.winMin;
        EXPECT_EQ(bench.hooks.Count(ComposeMode::ButtonsOnly), 0);
        // Minimised or not, every tick sampled.
        EXPECT_EQ(bench.tick.TickCounter, 5);
    }
}

TEST(TickDriver, CadencesFireAgainAfterTheWrap) {
    SamplingBench bench;
    bench.tick.TickCounter = 14399;
    bench.store->batteryHistoryIndex = 7;
    bench.store->cpuHistoryIndex = 7;
    bench.Run(2);  // tick numbers 14399 and 0
    EXPECT_EQ(bench.store->batteryHistoryIndex, 8);
    EXPECT_EQ(bench.store->cpuHistoryIndex, 8);
    EXPECT_EQ(bench.system.powerReads, 1);
}

TEST(TickDriver, AutoTransparencyRisesTowardNinety) {
    const struct {
        int32_t layer, distance, expected;
    } cases[] = {{0, 0, 90},  {0, 60, 45},  {0, 119, 0}, {0, 120, 0}, {0, 900, 0},
                 {20, 30, 72}, {20, 0, 90}, {20, 120, 20}, {90, 10, 90}};
    for (const auto& c : cases) {
        EXPECT_EQ(AutoTransparency(c.distance, c.layer), c.expected)
            << c.layer << " at " << c.distance;
    }
}

// A window at (100, 100)-(200, 200) and a cursor the test moves.
struct UiBench {
    TickState tick;
    AppSettings settings;
    FakeMainWindow window;
    FakeInput input;
    FakeTickHooks hooks;
    int32_t skinLoaded = 1;

    UiBench() { window.rect = {100, 100, 200, 200}; }
    void CursorAt(int distance) { input.cursor = {200 + distance, 150}; }
    int Poll() { return OnUiTick(tick, settings, skinLoaded, window, input, hooks); }
};

TEST(TickDriver, MinimisedProgramIgnoresThePoll) {
    UiBench ui;
    ui.settings.WinMin = 1;
    ui.settings.WinView = ViewAutoHide | ViewAutoTransparent;
    ui.hooks.buttonsChanged = 1;
    ui.input.shift = ui.input.ctrl = true;
    EXPECT_EQ(ui.Poll(), 0);
    EXPECT_EQ(ui.hooks.buttonUpdates, 0);
    EXPECT_TRUE(ui.hooks.composed.empty());
    EXPECT_TRUE(ui.window.calls.empty());
    EXPECT_EQ(ui.tick.RevealActive, 0);
}

TEST(TickDriver, ButtonChangeComposesButtonsOnly) {
    UiBench ui;
    ui.hooks.buttonsChanged = 1;
    ui.Poll();
    ui.hooks.buttonsChanged = 0;
    ui.Poll();
    EXPECT_EQ(ui.hooks.composed, std::vector<ComposeMode>{ComposeMode::ButtonsOnly});
}

TEST(TickDriver, AutoHideKeepsTwentyPixelsAndStaysForDialogsAndMenus) {
    const struct {
        bool visible;
        int distance;
        bool enabled, menuOpen;
        int32_t skinLoaded, winView;
        bool visibleAfter;
    } cases[] = {
        {false, 20, true, false, 1, ViewAutoHide, true},
        {true, 19, true, false, 1, ViewAutoHide, false},
        {true, 0, true, false, 1, ViewAutoHide, false},
        {true, 25, true, false, 1, ViewAutoHide, true},
        {true, 5, false, false, 1, ViewAutoHide, true},  // a dialog of the program is open
        {true, 5, true, true, 1, ViewAutoHide, true},    // a menu is open
        {false, 30, true, false, 0, ViewAutoHide, false},  // no skin to show
        {true, 5, true, false, 1, ViewTopmost, true},
    };
    for (const auto& c : cases) {
        UiBench ui;
        ui.window.visible = c.visible;
        ui.window.enabled = c.enabled;
        ui.input.popupOpen = c.menuOpen;
        ui.skinLoaded = c.skinLoaded;
        ui.settings.WinView = c.winView;
        ui.CursorAt(c.distance);
        EXPECT_EQ(ui.Poll(), 0);
        EXPECT_EQ(ui.window.visible, c.visibleAfter) << c.distance << " " << c.enabled;
        EXPECT_EQ(ui.window.active, false);  // never takes the focus
    }
}

TEST(TickDriver, UnmeasurableDistanceEndsThePoll) {
    UiBench ui;
    ui.settings.WinView = ViewAutoHide | ViewAutoTransparent;
    ui.window.visible = true;
    ui.tick.EffectiveTransparency = 33;
    for (int which = 0; which < 2; ++which) {
        ui.input.cursorReadable = which != 0;
        ui.window.rectReadable = which == 0;
        EXPECT_EQ(ui.Poll(), 1);
        EXPECT_TRUE(ui.window.visible);
        EXPECT_EQ(ui.tick.EffectiveTransparency, 33);
    }
}

TEST(TickDriver, AutoTransparencyComposesOnlyOnChange) {
    UiBench ui;
    ui.settings.WinView = ViewClickThrough | ViewAutoTransparent | ViewTopmost;
    ui.settings.Layer = 20;
    ui.tick.EffectiveTransparency = 20;
    ui.CursorAt(30);
    ui.Poll();
    ui.Poll();
    EXPECT_EQ(ui.tick.EffectiveTransparency, 72);
    ui.CursorAt(200);
    ui.Poll();
    EXPECT_EQ(ui.tick.EffectiveTransparency, 20);
    EXPECT_EQ(ui.hooks.Count(ComposeMode::ButtonsOnly), 2);
}

TEST(TickDriver, CtrlShiftRevealsUntilShiftIsReleased) {
    UiBench ui;
    ui.settings.WinView = ViewClickThrough | ViewAutoHide;
    ui.settings.Layer = 30;
    ui.window.visible = false;
    ui.window.clickThrough = true;
    ui.tick.EffectiveTransparency = 60;
    ui.CursorAt(0);  // over the window: auto-hide would hide it
    const struct {
        bool shift, ctrl;
        bool visible, clickThrough;
        int32_t reveal;
        int composes;  // buttons-only frames so far
    } steps[] = {
        {true, true, true, false, 1, 1},    // shown, clickable, at the user's transparency
        {true, true, true, false, 1, 1},    // holding changes nothing more
        {true, false, true, false, 1, 1},   // Ctrl released first: still revealed
        {false, false, false, true, 0, 2},  // Shift released: click-through again, then hidden
    };
    for (const auto& s : steps) {
        ui.input.shift = s.shift;
        ui.input.ctrl = s.ctrl;
        ui.Poll();
        EXPECT_EQ(ui.window.visible, s.visible);
        EXPECT_EQ(ui.window.clickThrough, s.clickThrough);
        EXPECT_EQ(ui.tick.RevealActive, s.reveal);
        EXPECT_EQ(ui.tick.EffectiveTransparency, 30);
        EXPECT_EQ(ui.hooks.Count(ComposeMode::ButtonsOnly), s.composes);
    }
}

TEST(TickDriver, RevealWithoutClickThroughLeavesTheStyleAlone) {
    UiBench ui;
    ui.settings.Layer = 10;
    ui.window.visible = true;
    ui.input.shift = ui.input.ctrl = true;
    ui.Poll();
    ui.input.shift = ui.input.ctrl = false;
    ui.Poll();
    EXPECT_FALSE(ui.window.clickThrough);
    EXPECT_EQ(ui.hooks.Count(ComposeMode::ButtonsOnly), 1);
    EXPECT_EQ(ui.window.count(WindowCall::ShowWithoutActivation), 0);
}

class RecordingEvents : public TimerEvents {
public:
    explicit RecordingEvents(FakeTimers& timers) : timers_(timers) {}
    void OnTimer(int timerId) override {
        // Which timers already ran when this tick arrived.
        log.push_back(timerId * 10 + static_cast<int>(timers_.running.size()));
    }
    void OnCommand(int) override {}
    std::vector<int> log;

private:
    FakeTimers& timers_;
};

TEST(TickDriver, TimersStartAfterOneTickEachAndStopInOrder) {
    FakeTimers timers;
    TickState tick;
    RecordingEvents events(timers);
    StartTickTimers(tick, timers, events, 0);
    EXPECT_EQ(events.log, (std::vector<int>{10, 21}));  // timer 1 before any, timer 2 after 1
    EXPECT_EQ(timers.running.at(SamplingTimer), 250);
    EXPECT_EQ(timers.running.at(UiTimer), 100);
    StopTickTimers(tick, timers);
    EXPECT_TRUE(timers.running.empty());
}

TEST(TickDriver, AMinimisedProgramWakesOnlyForSampling) {
    FakeTimers timers;
    TickState tick;
    RecordingEvents events(timers);
    StartTickTimers(tick, timers, events, 1);
    EXPECT_EQ(events.log, (std::vector<int>{10, 21}));
    EXPECT_EQ(timers.running.at(SamplingTimer), 250);
    EXPECT_FALSE(timers.IsRunning(UiTimer));
    SetUiPolling(tick, timers, 0);
    EXPECT_EQ(timers.running.at(UiTimer), 100);
    SetUiPolling(tick, timers, 1);
    EXPECT_FALSE(timers.IsRunning(UiTimer));
    EXPECT_TRUE(timers.IsRunning(SamplingTimer));
}

}  // namespace
}  // namespace ostrel::test
