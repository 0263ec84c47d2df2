/*
 * Tests start-up and shutdown of the application on a fake platform, from the settings text to the
 * window calls. InitApplication reads the settings and fills the store, OnCreate then adds the
 * tray icon, loads the skin, registers hotkeys and starts the timers, and ShowAtStartup finally
 * places the window in its layer and shows or hides it. Most tests go through the Startup fixture,
 * while those about visibility set the state by hand. The last test runs the whole sequence,
 * OnDestroy included, with extreme numbers in the file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "resources/program_icon.h"
#include "resources/string_table.h"
#include "shell/app_lifecycle.h"
#include "shell/app_settings.h"
#include "shell/app_state.h"
#include "shell/profile_file.h"
#include "shell/tick_driver.h"
#include "support/fake_app_platform.h"

namespace ostrel {
namespace {

using test::FakeAppPlatform;
using test::WindowCall;

// Counts the ticks that window creation delivers straight away.
class TickRecorder : public TimerEvents {
public:
    void OnTimer(int timerId) override { ticks.push_back(timerId); }
    void OnCommand(int) override {}
    std::vector<int> ticks;
};

// A platform on which start-up can succeed: one skin named Default and a first monitor of 1280 x
// 1024. Tests change the fakes after construction and before Create, which is when the application
// first reads them.
struct Startup {
    FakeAppPlatform fakes;
    AppState state;
    TickRecorder recorder;

    explicit Startup(const std::string& settings = "") {
        // With no text the fixture adds no settings file, so such a test starts from the default
        // settings.
        if (!settings.empty()) fakes.files.files[fakes.SettingsPath()] = settings;
        test::AddSkin(fakes, {"Default", {200, 100}});
        fakes.screens.monitors[0].monitor = {0, 0, 1280, 1024};
    }
    // Runs both steps in the order they depend on, as OnCreate works on the state that
    // InitApplication has filled. The result is OnCreate's: 0 for success, -1 for failure.
    int Create() {
        InitApplication(state, fakes.platform);
        return OnCreate(state, fakes.platform, recorder);
    }
};

TEST(InitApplication, ReadsTheSettingsAndCopiesTheSelectionsIntoTheStore) {
    Startup s(
        "[Generic]\nWinPosX=40\nWinPosY=50\nLayer=30\n"
        "[Network]\nInterface3=1,aa:bb:cc:dd:ee:ff,1700000000\n[Disk]\nDriveD=0\n");
    // The old text sits in the slot that Interface3 fills, since the file counts interfaces from 1
    // and the store from 0. It must be replaced, not kept.
    s.state.store->interfaces[2].macText = "left over";
    InitApplication(s.state, s.fakes.platform);
    EXPECT_EQ(s.state.paths.SettingsPath, s.fakes.SettingsPath());
    EXPECT_EQ(s.state.paths.ExeFolder, s.fakes.shell.exeFolder);
    EXPECT_EQ(s.state.paths.skinFolders.program, s.fakes.SkinRoot());
    EXPECT_EQ(s.state.paths.skinFolders.user, s.fakes.UserSkinRoot());
    EXPECT_EQ(s.state.paths.StartupLinkPath, s.fakes.shell.autostartPath);
    EXPECT_EQ(s.state.settings.WinPosX, 40);
    EXPECT_EQ(s.state.settings.WinPosY, 50);
    EXPECT_EQ(s.state.tick.EffectiveTransparency, 30);
    const InterfaceSlot& slot = s.state.store->interfaces[2];
    EXPECT_EQ(slot.selected, 1);
    EXPECT_EQ(slot.macText, "aa:bb:cc:dd:ee:ff");
    EXPECT_EQ(slot.lastSeen, 1700000000);
    EXPECT_EQ(s.state.store->interfaces[3].macText, "");
    // Drive slots are indexed by letter, so D is slot 3. C is not named in the file and stays
    // selected, which shows that a missing key counts as 1.
    EXPECT_EQ(s.state.store->drives['D' - 'A'].selected, 0);
    EXPECT_EQ(s.state.store->drives['C' - 'A'].selected, 1);
}

TEST(OnCreate, PreparesEverythingThenTicksOnceAndStartsBothTimers) {
    Startup s;
    s.fakes.system.userName = "alice";
    s.fakes.system.computerName = "DESK";
    ASSERT_EQ(s.Create(), 0);
    EXPECT_EQ(s.state.store->userName, "alice");
    EXPECT_EQ(s.state.store->computerName, "DESK");
    EXPECT_EQ(s.state.display.StartupMonitorRect.right, 1280);
    EXPECT_EQ(s.state.display.StartupMonitorRect.bottom, 1024);
    EXPECT_TRUE(s.fakes.tray.added);
    EXPECT_EQ(s.fakes.tray.tip, "Ostrel Monitor");
    EXPECT_EQ(s.state.tray.TrayIconOwn.pixels, ProgramIconSmall().pixels);
    EXPECT_EQ(s.fakes.system.libraryLoads, 1);
    EXPECT_EQ(s.state.SkinLoaded, 1);
    // Both ticks arrive during OnCreate itself, sampling before UI, so that the first drawing
    // already has values to show.
    EXPECT_EQ(s.recorder.ticks, (std::vector<int>{SamplingTimer, UiTimer}));
    EXPECT_EQ(s.fakes.timers.running.at(SamplingTimer), 250);
    EXPECT_EQ(s.fakes.timers.running.at(UiTimer), 100);
    EXPECT_TRUE(s.fakes.dialogs.messages.empty());
}

TEST(OnCreate, FailsWhenTheTrayIconCannotBeAdded) {
    Startup s;
    s.fakes.tray.addResult = 0;
    EXPECT_EQ(s.Create(), -1);
    // A failed tray icon ends creation early: no timer may be left running and no skin may be
    // active.
    EXPECT_TRUE(s.fakes.timers.running.empty());
    EXPECT_EQ(s.state.active.skin, nullptr);
}

TEST(OnCreate, ReportsRefusedHotkeysAndDisablesThem) {
    Startup s(
        "[HotKey]\nEnable=1\nFunction1=1,Ctrl + Shift + A\nFunction2=1,Ctrl + Shift + B\n"
        "Function3=0,Ctrl + Shift + C\nFunction4=1,Ctrl + Shift + D\n");
    // Only Ctrl + Shift + B is taken by another program. Function3 is switched off in the file and
    // is not tried, so of the four hotkeys just A and D end up registered.
    s.fakes.hotkeys.heldElsewhere.insert({kHotkeyCtrl | kHotkeyShift, 'B'});
    // A refused hotkey is not fatal: creation still returns 0 and shows a single warning.
    ASSERT_EQ(s.Create(), 0);
    ASSERT_EQ(s.fakes.dialogs.messages.size(), 1u);
    EXPECT_EQ(s.fakes.dialogs.messages[0].text, LoadText(UiTexts(), kTextHotkeyRegisterFailed));
    EXPECT_EQ(s.fakes.dialogs.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(s.fakes.hotkeys.registered.size(), 2u);
    // Entry 1 is Function2, the refused one, as the entries count from 0.
    EXPECT_EQ(s.state.settings.hotkeys.entries[1].enabled, 0);
}

// Each of the three reasons to hide is tried alone against a first case that has none of them. The
// last two cases show that the other view flags do not hide the window.
TEST(StartsVisible, HidesWhileMinimisedWithoutSkinOrInAutoHide) {
    struct Case {
        int32_t winMin;
        int32_t winView;
        int32_t skinLoaded;
        bool visible;
    };
    const Case cases[] = {
        {0, 0, 1, true},
        {1, 0, 1, false},
        {0, 0, 0, false},
        {0, ViewAutoHide, 1, false},
        {0, ViewTopmost | ViewAutoTransparent | ViewClickThrough, 1, true},
        {0, ViewBottom | ViewClickThrough, 1, true},
    };
    for (const Case& c : cases) {
        AppSettings settings;
        settings.WinMin = c.winMin;
        settings.WinView = c.winView;
        EXPECT_EQ(StartsVisible(settings, c.skinLoaded), c.visible)
            << "WinMin " << c.winMin << " WinView " << c.winView << " loaded " << c.skinLoaded;
    }
}

TEST(ShowAtStartup, SetsTheLayerAndClickThroughOfTheViewMode) {
    struct Case {
        int32_t winView;
        WindowLayer layer;
        bool clickThrough;
        bool visible;
    };
    const Case cases[] = {
        {0, WindowLayer::Normal, false, true},
        {ViewTopmost | ViewAutoTransparent | ViewClickThrough, WindowLayer::Topmost, true, true},
        {ViewBottom | ViewClickThrough, WindowLayer::Bottom, true, true},
        {ViewTopmost | ViewAutoHide, WindowLayer::Topmost, false, false},
    };
    for (const Case& c : cases) {
        FakeAppPlatform fakes;
        AppState state;
        state.settings.WinView = c.winView;
        // Set by hand because neither InitApplication nor OnCreate runs here, and a window without
        // a skin does not start visible.
        state.SkinLoaded = 1;
        ShowAtStartup(state, fakes.platform);
        EXPECT_EQ(fakes.window.layer, c.layer) << c.winView;
        EXPECT_EQ(fakes.window.clickThrough, c.clickThrough) << c.winView;
        EXPECT_EQ(fakes.window.visible, c.visible) << c.winView;
        EXPECT_EQ(fakes.window.active, c.visible) << c.winView;
        // The window manager must see the layer before the map, not after.
        const std::vector<WindowCall> order = {WindowCall::SetLayer, WindowCall::SetClickThrough,
                                               c.visible ? WindowCall::Show : WindowCall::Hide};
        // Comparing the whole list also rules out repeated or additional window calls.
        EXPECT_EQ(fakes.window.calls, order) << c.winView;
    }
}

// Start-up, a tick and shutdown with every numeric key at the ends of what a
// file can hold: nothing overflows (the sanitizer build fails on an overflow),
// the window lands where a screen can be, and what is saved is in range.
TEST(StartupWithExtremeSettings, RunsCleanAndSavesValuesInRange) {
    // The ends of a signed 32-bit integer, numbers beyond them on both sides, the largest unsigned
    // 32-bit value, an empty and a non-numeric value, and two unusual signs.
    const char* const extremes[] = {"2147483647", "-2147483648", "99999999999", "-99999999999",
                                    "4294967295", "", "x", "-0", "+2147483648"};
    for (const char* value : extremes) {
        SCOPED_TRACE(value);
        std::string text = "[Generic]\n";
        for (const char* key : {"WinPosX", "WinPosY", "WinView", "WinLock", "Layer", "WinMin"}) {
            text += std::string(key) + "=" + value + "\n";
        }
        text += "[Network]\nInterface1=1,aa:bb:cc:dd:ee:ff," + std::string(value) + "\n";
        text += "[Disk]\nDriveC=" + std::string(value) + "\n";
        text += "[HotKey]\nEnable=" + std::string(value) + "\n";
        Startup s(text);
        ASSERT_EQ(s.Create(), 0);
        ShowAtStartup(s.state, s.fakes.platform);
        const AppSettings& settings = s.state.settings;
        EXPECT_LE(std::abs(settings.WinPosX), 32767);
        EXPECT_LE(std::abs(settings.WinPosY), 32767);
        // The layer must be one of the listed levels; a number that merely lies between two of
        // them fails.
        EXPECT_NE(std::find(TransparencyLevels.begin(), TransparencyLevels.end(), settings.Layer),
                  TransparencyLevels.end());
        // Masking off the five lowest bits must leave nothing. 32 would leave 32, and a negative
        // number would leave its high bits, so both fail.
        EXPECT_EQ(settings.WinView & ~0x1F, 0);
        EXPECT_TRUE(settings.WinMin == 0 || settings.WinMin == 1);
        const Rect& window = s.fakes.window.rect;
        EXPECT_LE(std::abs(window.left), 32767);
        EXPECT_LE(std::abs(window.top), 32767);

        OnDestroy(s.state, s.fakes.platform);
        // The saved file itself, read key by key as written.
        ProfileFile saved(s.fakes.files, s.fakes.SettingsPath());
        ASSERT_EQ(saved.Load(), 1);
        EXPECT_LE(std::abs(saved.ReadInt("Generic", "WinPosX", 0)), 32767);
        EXPECT_LE(std::abs(saved.ReadInt("Generic", "WinPosY", 0)), 32767);
        // The fallback of -1 lies outside the accepted range, so a key missing from the saved file
        // fails the check for at least 0. The masked checks below catch it too, as -1 has every
        // bit set.
        EXPECT_LE(saved.ReadInt("Generic", "Layer", -1), 90);
        EXPECT_GE(saved.ReadInt("Generic", "Layer", -1), 0);
        EXPECT_EQ(saved.ReadInt("Generic", "WinView", -1) & ~0x1F, 0);
        // Clearing the lowest bit gives 0 only for 0 and 1.
        EXPECT_EQ(saved.ReadInt("Disk", "DriveC", -1) & ~1, 0);
        EXPECT_EQ(saved.ReadInt("HotKey", "Enable", -1) & ~1, 0);
    }
}

}  // namespace
}  // namespace ostrel
