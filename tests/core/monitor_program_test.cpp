/*
 * Runs MonitorProgram from start to shutdown over fakes, with no real window, timer or file. A
 * test fills the fake settings file and skin, calls Run, then plays the system by calling the
 * program's handlers or firing timers, hotkeys and tray events. Many handlers only post a command,
 * which takes effect when the test calls DeliverPosted. Fakes that write to a shared journal show
 * the order of the shutdown steps and each write of a file.
 */
#include "shell/monitor_program.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fakes/fake_single_instance.h"
#include "render/frame_compositor.h"
#include "resources/string_table.h"
#include "shell/app_state.h"
#include "shell/command_ids.h"
#include "shell/settings_autosave.h"
#include "shell/settings_file.h"
#include "support/fake_app_platform.h"

namespace ostrel {
namespace {

using test::AddSkin;
using test::FakeAppPlatform;
using test::WindowCall;

// The calls of the shutdown that leave a trace, in the order they happen.
using Journal = std::vector<std::string>;

// Notes the call before passing it on, so the journal has the order in which the program made its
// calls. The base fake still does the work, and the tests can ask it which timers run.
class JournalTimers : public test::FakeTimers {
public:
    explicit JournalTimers(Journal& journal) : journal_(journal) {}
    void StopTimer(int timerId) override {
        journal_.push_back("stop timer " + std::to_string(timerId));
        FakeTimers::StopTimer(timerId);
    }

private:
    Journal& journal_;
};

// Notes the id of each hotkey given back. Registering leaves no trace, so the journal stays empty
// after a normal start.
class JournalHotkeys : public test::FakeHotkeys {
public:
    explicit JournalHotkeys(Journal& journal) : journal_(journal) {}
    int Unregister(int id) override {
        journal_.push_back("unregister hotkey " + std::to_string(id));
        return FakeHotkeys::Unregister(id);
    }

private:
    Journal& journal_;
};

// Notes when the counter library goes, which has to come after the timers have stopped.
class JournalSystem : public test::FakeSystemInfo {
public:
    explicit JournalSystem(Journal& journal) : journal_(journal) {}
    void UnloadCounterLibrary() override {
        journal_.push_back("unload counters");
        FakeSystemInfo::UnloadCounterLibrary();
    }

private:
    Journal& journal_;
};

// Only the removal is noted. Adding the icon is counted by the base fake in addCalls.
class JournalTray : public test::FakeTray {
public:
    explicit JournalTray(Journal& journal) : journal_(journal) {}
    int Remove() override {
        journal_.push_back("remove tray icon");
        return FakeTray::Remove();
    }

private:
    Journal& journal_;
};

// The fake file system, noting each write.
class JournalFiles : public FileSystem {
public:
    // Keeps references only, so the journal and the fake file system must outlive this object.
    // Both wrappers see the same files, and a test can fill or read them directly.
    JournalFiles(Journal& journal, test::FakeFileSystem& files)
        : journal_(journal), files_(files) {}
    FileReadStatus ReadFile(const std::string& path, std::size_t maxBytes,
                            std::string& bytes) const override {
        return files_.ReadFile(path, maxBytes, bytes);
    }
    int WriteFileAtomic(const std::string& path, std::string_view bytes) override {
        // Noted before the write is tried, so a write that fails would appear in the journal as
        // well.
        journal_.push_back("write " + path);
        return files_.WriteFileAtomic(path, bytes);
    }
    int CreateFolders(const std::string& path) override { return files_.CreateFolders(path); }
    int FileExists(const std::string& path) const override { return files_.FileExists(path); }
    int FolderExists(const std::string& path) const override { return files_.FolderExists(path); }
    int ResolvePath(const std::string& path, std::string& resolved) const override {
        return files_.ResolvePath(path, resolved);
    }
    int ListFolder(const std::string& path, std::vector<std::string>& names) const override {
        return files_.ListFolder(path, names);
    }

private:
    Journal& journal_;
    test::FakeFileSystem& files_;
};

// Message boxes that let the test act while one is open.
class ActingDialogs : public test::FakeDialogs {
public:
    // The base fake runs first, so the message is already recorded and its answer settled when
    // whileOpen acts. The callback stands for events that arrive while the box is open.
    MessageAnswer ShowMessage(const MessageRequest& message) override {
        const MessageAnswer answer = FakeDialogs::ShowMessage(message);
        // Most tests set no callback, and calling an empty std::function throws.
        if (whileOpen) whileOpen();
        return answer;
    }
    std::function<void()> whileOpen;
};

// The program over fakes, with the journal fakes where order matters.
struct Program {
    // Members are built in the order written here and destroyed in reverse. The journal and the
    // fakes come first because the members below hold references to them, and program comes last
    // so that it is destroyed first.
    Journal journal;
    FakeAppPlatform fakes;
    JournalTimers timers{journal};
    JournalHotkeys hotkeys{journal};
    JournalSystem system{journal};
    JournalTray tray{journal};
    JournalFiles files{journal, fakes.files};
    ActingDialogs dialogs;
    // Filled by position. Timers, tray, hotkeys, dialogs, system and files are the members above,
    // so a test must look at those to see what the program did; the rest come from fakes.
    AppPlatform platform{fakes.window,  fakes.menus, timers,         fakes.input,
                         fakes.screens, fakes.shell, tray,           hotkeys,
                         dialogs,       system,      files,          fakes.codec,
                         fakes.images,  fakes.fonts, fakes.canvases, fakes.diagnostics};
    AppState state;
    test::FakeSingleInstance instance;
    MonitorProgram program{state, platform};

    // Only prepares the files; nothing is read before Run, so a test can still change settings,
    // skin or fakes in between. The default skin is 200 by 100 in one opaque colour.
    explicit Program(const std::string& settings = "[Generic]\nWinPosX=300\nWinPosY=200\n") {
        fakes.files.files[fakes.SettingsPath()] = settings;
        AddSkin(fakes, {"Default", {200, 100}, 0xFF336699, true});
    }
    int Run() { return program.Run(instance); }
    // Reads the written file back through the real loader, so a check on the result covers what
    // the next start would get and not just what is in memory.
    AppSettings Saved() {
        AppSettings saved;
        LoadSettingsFile(saved, fakes.files, fakes.SettingsPath());
        return saved;
    }
    std::string Write() const { return "write " + fakes.SettingsPath(); }
};

TEST(MonitorProgram, ASecondStartAsksTheFirstAndExitsWithoutTouchingAnything) {
    struct Case {
        InstanceClaim claim;
        int exitCode;
    };
    // Another running program is a normal end with exit code 0, while a claim that could not be
    // made is an error with 1.
    for (const Case& c : {Case{InstanceClaim::AlreadyRunning, 0}, Case{InstanceClaim::Failed, 1}}) {
        Program p;
        p.instance.result = c.claim;
        EXPECT_EQ(p.Run(), c.exitCode);
        EXPECT_EQ(p.instance.claimedNames, std::vector<std::string>{"OstrelMonitorClass"});
        EXPECT_TRUE(p.fakes.window.calls.empty());
        EXPECT_EQ(p.tray.addCalls, 0);
        EXPECT_TRUE(p.journal.empty());
        // A refused start leaves nobody to activate. After a successful Run the same call returns
        // 1.
        EXPECT_EQ(p.instance.RequestActivate(), 0);
    }
}

TEST(MonitorProgram, StartsAtTheSavedPlaceWithTheSkinShownAndTheTimersRunning) {
    Program p("[Generic]\nWinPosX=300\nWinPosY=200\nLayer=50\nWinView=1\n");
    EXPECT_EQ(p.Run(), 0);
    const test::FakeMainWindow& window = p.fakes.window;
    EXPECT_EQ(window.rect.left, 300);
    EXPECT_EQ(window.rect.top, 200);
    // The width comes from the skin, as the settings hold only the position.
    EXPECT_EQ(window.rect.width(), 200);
    EXPECT_TRUE(window.visible);
    EXPECT_EQ(window.layer, WindowLayer::Topmost);
    EXPECT_TRUE(p.tray.added);
    EXPECT_TRUE(p.timers.IsRunning(SamplingTimer));
    EXPECT_TRUE(p.timers.IsRunning(UiTimer));
    EXPECT_FALSE(p.timers.quitRequested);
    // The first tick drew the first frame with the user's transparency.
    ASSERT_EQ(window.lastFrame.width, 200);
    EXPECT_EQ(window.lastFrame.at(10, 10), 0xFF336699u);
    EXPECT_EQ(window.lastAlpha, WindowAlpha(50));
    // Starting up must not write the settings file.
    EXPECT_TRUE(p.journal.empty());
}

TEST(MonitorProgram, WithoutASkinStartsHiddenAndKeepsRunning) {
    Program p("[Generic]\nSkin=Gone/skin.ini\n");
    // The saved skin is missing already. Removing the default one too takes away the fallback,
    // which gives a second message where a missing saved skin alone gives one.
    p.fakes.files.files.erase(p.fakes.SkinRoot() + "Default/skin.ini");
    EXPECT_EQ(p.Run(), 0);
    EXPECT_EQ(p.state.SkinLoaded, 0);
    EXPECT_FALSE(p.fakes.window.visible);
    EXPECT_EQ(p.dialogs.messages.size(), 2u);
    EXPECT_TRUE(p.timers.IsRunning(SamplingTimer));
}

TEST(MonitorProgram, CannotStartWithoutTheTrayIcon) {
    Program p;
    // With the icon refused, Run ends with 1 before it shows the window or starts a timer, so
    // there is nothing to undo or save.
    p.tray.addResult = 0;
    EXPECT_EQ(p.Run(), 1);
    EXPECT_FALSE(p.fakes.window.visible);
    EXPECT_TRUE(p.timers.running.empty());
    EXPECT_TRUE(p.journal.empty());
}

TEST(MonitorProgram, ClosingTearsDownInOrderAndSavesTheNewPlace) {
    // Both ways to end must take the same steps and save the same settings.
    for (const bool sessionEnd : {false, true}) {
        Program p(
            "[Generic]\nWinPosX=300\nWinPosY=200\n[HotKey]\nEnable=1\n"
            "Function1=1,Ctrl + Shift + A\nFunction2=0,Ctrl + Shift + B\n"
            "Function3=0,Ctrl + Shift + C\nFunction4=1,Ctrl + Shift + D\n"
            "[Disk]\nVolumeE=/data\n");
        ASSERT_EQ(p.Run(), 0);
        // The remembered letter reached the system; it gave another one meanwhile.
        EXPECT_EQ(p.system.driveKeys['E' - 'A'], "/data");
        // Set while the program runs, so it reaches the file only if closing asks the system for
        // its drive keys again.
        p.system.driveKeys['F' - 'A'] = "UUID=5E1F-0A2B";
        p.fakes.window.Move({420, 310});
        // These choices are changed in the store alone. They are saved only if closing copies them
        // into the settings first.
        p.state.store->drives['E' - 'A'].selected = 0;
        p.state.store->interfaces[4].selected = 1;
        p.state.store->interfaces[4].macText = "00:11:22:33:44:55";

        if (sessionEnd) {
            p.program.OnSessionEnd();
        } else {
            p.program.OnCloseRequest();
        }
        // The timers stop first, so no tick can sample after the counters are unloaded. Only
        // Function1 and Function4 are enabled, hence ids 0 and 3. The settings are written once,
        // at the end.
        const Journal expected{"stop timer 1",
                               "stop timer 2",
                               "unregister hotkey 0",
                               "unregister hotkey 3",
                               "unload counters",
                               "remove tray icon",
                               p.Write()};
        EXPECT_EQ(p.journal, expected) << sessionEnd;
        const AppSettings saved = p.Saved();
        EXPECT_EQ(saved.WinPosX, 420);
        EXPECT_EQ(saved.WinPosY, 310);
        EXPECT_EQ(saved.drives['E' - 'A'], 0);
        EXPECT_EQ(saved.driveKeys['E' - 'A'], "/data");
        EXPECT_EQ(saved.driveKeys['F' - 'A'], "UUID=5E1F-0A2B");
        EXPECT_EQ(saved.interfaces[4].selected, 1);
        EXPECT_EQ(saved.interfaces[4].macText, "00:11:22:33:44:55");
        EXPECT_EQ(p.state.active.skin, nullptr);
        EXPECT_FALSE(p.fakes.window.visible);
        EXPECT_TRUE(p.timers.quitRequested);
        EXPECT_EQ(p.timers.exitCode, 0);

        // Nothing reaches the program any more; a second close saves nothing.
        EXPECT_EQ(p.fakes.window.events(), nullptr);
        p.program.Close();
        // Still the seven entries from the first close: no step is repeated and no second write
        // follows.
        EXPECT_EQ(p.journal.size(), expected.size());
    }
}

TEST(MonitorProgram, ADragIsWrittenOnceWhenItHasSettled) {
    Program p;
    ASSERT_EQ(p.Run(), 0);
    // Five moves with one tick after each. Every move starts the quiet period again, so nothing is
    // written while the drag goes on.
    for (int x = 400; x <= 440; x += 10) {
        p.fakes.window.Move({x, 300});
        p.program.OnTimer(SamplingTimer);
    }
    EXPECT_TRUE(p.journal.empty());  // still moving
    // Runs five ticks past the quiet period to show that the settled position is written once and
    // not again on later ticks.
    for (int tick = 0; tick < kAutosaveQuietTicks + 5; ++tick) p.program.OnTimer(SamplingTimer);
    EXPECT_EQ(p.journal, Journal{p.Write()});
    EXPECT_EQ(p.Saved().WinPosX, 440);
    EXPECT_EQ(p.Saved().WinPosY, 300);

    // A command's change, the view mode here, is written the same way.
    p.program.OnCommand(CmdViewBottom);
    for (int tick = 0; tick <= kAutosaveQuietTicks; ++tick) p.program.OnTimer(SamplingTimer);
    EXPECT_EQ(p.journal, (Journal{p.Write(), p.Write()}));
    EXPECT_EQ(p.Saved().WinView, ViewBottom);
}

TEST(MonitorProgram, LosingTheDisplaySavesTheSettingsAndTearsNothingDown) {
    Program p;
    ASSERT_EQ(p.Run(), 0);
    p.fakes.window.Move({420, 310});
    p.state.store->drives['E' - 'A'].selected = 0;
    p.program.OnDisplayLost();
    // The write is the only entry: no timer stopped, no hotkey or icon given back. The display may
    // go without a normal close following, so the settings are saved at once.
    EXPECT_EQ(p.journal, Journal{p.Write()});
    EXPECT_EQ(p.Saved().WinPosX, 420);
    EXPECT_EQ(p.Saved().drives['E' - 'A'], 0);
    EXPECT_NE(p.state.active.skin, nullptr);
    EXPECT_FALSE(p.timers.quitRequested);
    // What was just written is not written again by the next ticks.
    for (int tick = 0; tick <= kAutosaveQuietTicks; ++tick) p.program.OnTimer(SamplingTimer);
    // The loop above is long enough for an autosave, so a second entry would mean the save had not
    // been noted as done.
    EXPECT_EQ(p.journal, Journal{p.Write()});
}

TEST(MonitorProgram, AClosePendingInAMessageBoxWaitsForTheSkinActivationToEnd) {
    Program p;
    ASSERT_EQ(p.Run(), 0);
    // A missing skin makes the reload open a message box, and the session ends inside it while the
    // activation is still on the call stack.
    p.state.settings.Skin = "Gone/skin.ini";
    p.dialogs.whileOpen = [&] {
        p.program.OnSessionEnd();
        EXPECT_TRUE(p.timers.quitRequested);  // ends the message box at once
        // The quit is requested at once, but the teardown waits. Otherwise the skin would be
        // released under the activation that is still using it.
        EXPECT_EQ(p.journal.size(), 0u);
    };
    p.program.OnCommand(CmdReloadSkin);
    EXPECT_EQ(p.dialogs.messages.size(), 1u);
    ASSERT_EQ(p.journal.back(), p.Write());
    // The activation finished with the fallback skin before the save, so the file names a skin
    // that exists.
    EXPECT_EQ(p.Saved().Skin, "Default/skin.ini");
    EXPECT_EQ(p.state.active.skin, nullptr);
    EXPECT_FALSE(p.fakes.window.visible);
}

TEST(MonitorProgram, AClosePendingDuringStartUpEndsItBeforeTheWindowShows) {
    Program p("[Generic]\nSkin=Gone/skin.ini\n");
    // The missing skin opens its message box inside Run, so the close request arrives before
    // start-up is over.
    p.dialogs.whileOpen = [&] { p.program.OnCloseRequest(); };
    EXPECT_EQ(p.Run(), 0);
    // Counts the calls instead of reading visible, which would also be false if the window had
    // been shown for a moment and hidden again.
    EXPECT_EQ(p.fakes.window.count(WindowCall::Show), 0);
    EXPECT_EQ(p.journal.back(), p.Write());
    EXPECT_EQ(p.Saved().Skin, "Default/skin.ini");
}

TEST(MonitorProgram, ASecondStartBringsTheWindowForwardAndRestoresAMinimisedOne) {
    for (const int32_t winMin : {0, 1}) {
        Program p("[Generic]\nWinMin=" + std::to_string(winMin) + "\n");
        ASSERT_EQ(p.Run(), 0);
        EXPECT_EQ(p.fakes.window.visible, winMin == 0);
        ASSERT_EQ(p.instance.RequestActivate(), 1);
        EXPECT_EQ(p.fakes.window.calls.back(), WindowCall::Foreground);
        // The second start only posts the command. A minimised window comes back when that command
        // is delivered.
        EXPECT_EQ(p.timers.posted, std::deque<int>{CmdActivate});
        p.timers.DeliverPosted();
        EXPECT_TRUE(p.fakes.window.visible) << winMin;
        EXPECT_EQ(p.state.settings.WinMin, 0);
        // Restore is called once for the minimised window and not at all for one that is already
        // shown, so the count equals winMin.
        EXPECT_EQ(p.fakes.window.count(WindowCall::Restore), winMin) << winMin;
    }
}

TEST(MonitorProgram, HotkeysAndTrayClicksReachTheWindowUnlessItIsDisabled) {
    Program p("[HotKey]\nEnable=1\nFunction2=1,Ctrl + Shift + B\n");
    ASSERT_EQ(p.Run(), 0);
    const int ctrlShift = kHotkeyCtrl | kHotkeyShift;
    // Function2 hides the visible window, and the double click below shows it again. Both work
    // through posted commands.
    ASSERT_EQ(p.hotkeys.Press(ctrlShift, 'B'), 1);
    p.timers.DeliverPosted();
    EXPECT_FALSE(p.fakes.window.visible);
    p.tray.Fire(TrayEvent::DoubleClick);
    p.timers.DeliverPosted();
    EXPECT_TRUE(p.fakes.window.visible);

    // While the window is disabled these events are dropped, not kept for later, so no command
    // waits to run once the message box closes.
    p.fakes.window.enabled = false;  // a message box of the program is open
    p.hotkeys.Press(ctrlShift, 'B');
    p.tray.Fire(TrayEvent::DoubleClick);
    EXPECT_TRUE(p.timers.posted.empty());
}

TEST(MonitorProgram, ARightClickOnTheWindowOrTheIconOpensTheMenuAtThePointer) {
    Program p;
    ASSERT_EQ(p.Run(), 0);
    // Points the menu fake at the timers the program uses, so that a choice ends up among the
    // commands DeliverPosted hands over.
    p.fakes.menus.timers = &p.timers;
    p.fakes.menus.choice = CmdSetTransparency + 2;
    p.fakes.input.cursor = Point{420, 260};
    // The point 5, 5 lies inside the window, but the menu must open at the cursor's place on the
    // screen, 420, 260.
    p.program.OnRightPress(Point{5, 5});
    p.fakes.menus.choice = CmdSetTransparency + 4;
    p.fakes.input.cursor = Point{30, 750};
    p.tray.Fire(TrayEvent::RightRelease);
    ASSERT_EQ(p.fakes.menus.shown.size(), 2u);
    EXPECT_EQ(p.fakes.menus.shown[0].at.x, 420);
    EXPECT_EQ(p.fakes.menus.shown[0].at.y, 260);
    EXPECT_EQ(p.fakes.menus.shown[1].at.y, 750);
    EXPECT_EQ(p.state.menu.catalogue.entries, std::vector<std::string>{"Default/skin.ini"});
    // Each choice is carried out once its menu is gone, in order.
    EXPECT_EQ(p.state.settings.Layer, 0);
    p.timers.DeliverPosted();
    // Layer was still 0 before delivery. The commands run in the order chosen, so the second
    // choice decides the final value.
    EXPECT_EQ(p.state.settings.Layer, 30);
}

// A skin that shows no interface and no drive: the ticks leave them alone,
// and the menu scans them once as it opens.
TEST(MonitorProgram, TheMenuListsInterfacesAndDrivesTheSkinDoesNotSample) {
    Program p;
    p.system.ipRows = {IpAddressRow{0x0100007F, 3, 0xFF}};
    p.system.interfaceRows = {test::MakeInterfaceRow(3, InterfaceTypeEthernet,
                                                     {1, 2, 3, 4, 5, 6}, "wired", 1)};
    p.system.driveRoots = {"C:\\"};
    p.system.drives['C'] = test::FakeDrive{};
    ASSERT_EQ(p.Run(), 0);
    // Makes sure of the premise: the skin asks for no sampler, so the tick below has no reason to
    // look at interfaces or drives.
    EXPECT_EQ(p.state.tick.SkinSamplers, kNoSamplers);
    p.timers.Fire(SamplingTimer);
    EXPECT_EQ(p.state.store->interfaces[0].present, 0);
    EXPECT_EQ(p.state.store->drives[2].present, 0);
    p.program.OnRightPress(Point{5, 5});
    EXPECT_EQ(p.state.store->interfaces[0].description, "wired");
    // The store counts drives from A, so C is slot 2. The timer tick left it absent, and opening
    // the menu is what fills it.
    EXPECT_EQ(p.state.store->drives[2].present, 1);
    EXPECT_EQ(p.state.menu.MenuInterfaceKeys, std::vector<std::string>{"01:02:03:04:05:06"});
    EXPECT_EQ(p.state.menu.MenuDriveLetters, "C");
}

TEST(MonitorProgram, F5ReloadsTheSkinThroughAPostedCommand) {
    Program p;
    ASSERT_EQ(p.Run(), 0);
    // Start-up may resize the window too, so the reload is measured against the count taken here.
    const int resizes = p.fakes.window.count(WindowCall::Resize);
    p.program.OnReloadKey();
    EXPECT_EQ(p.timers.posted, std::deque<int>{CmdReloadSkin});
    p.timers.DeliverPosted();
    EXPECT_EQ(p.fakes.window.count(WindowCall::Resize), resizes + 1);
    EXPECT_EQ(p.state.SkinLoaded, 1);
}

TEST(MonitorProgram, FollowsTheWorkAreaFromTheCornerRecordedAtTheLastMove) {
    Program p;
    ASSERT_EQ(p.Run(), 0);
    p.fakes.window.Move({800, 600});
    p.program.OnMoved();
    // The window's bottom edge is at 700 and would still fit above 708. It moves up by 30 all the
    // same, so it follows the edge of the work area and is not merely kept inside.
    p.fakes.screens.monitors[0].workArea.bottom = 708;
    p.program.OnWorkAreaChanged();
    EXPECT_EQ(p.fakes.window.rect.left, 800);
    EXPECT_EQ(p.fakes.window.rect.top, 570);
}

TEST(MonitorProgram, ATopmostWindowGetsOutOfTheWayOfAnotherScreenSize) {
    Program p("[Generic]\nWinView=1\n");
    ASSERT_EQ(p.Run(), 0);
    p.fakes.screens.monitors[0] = {{0, 0, 800, 600}, {0, 0, 800, 570}};
    p.program.OnDisplayChanged();
    // The handler posts the same toggle for both changes: the smaller screen minimises the window
    // and the return to 1024 by 768 brings it back.
    EXPECT_EQ(p.timers.posted, std::deque<int>{CmdToggleMinimise});
    p.timers.DeliverPosted();
    EXPECT_FALSE(p.fakes.window.visible);
    EXPECT_EQ(p.state.settings.WinMin, 1);

    p.fakes.screens.monitors[0] = {{0, 0, 1024, 768}, {0, 0, 1024, 738}};
    p.program.OnDisplayChanged();
    p.timers.DeliverPosted();
    EXPECT_TRUE(p.fakes.window.visible);
    EXPECT_EQ(p.state.settings.WinMin, 0);
}

TEST(MonitorProgram, ANewNotificationAreaGetsTheCurrentIcon) {
    Program p;
    ASSERT_EQ(p.Run(), 0);
    // Blanks the icon, so the skin's picture can only be there again if the program adds it anew.
    p.tray.icon = Surface();
    p.program.OnNotificationAreaRestarted();
    EXPECT_EQ(p.tray.addCalls, 2);
    EXPECT_EQ(p.tray.icon.pixels, test::TestSkinIcon().pixels);
    EXPECT_EQ(p.tray.tip, "Ostrel Monitor");
}

TEST(MonitorProgram, MovesTheWindowWithTheCursorOnlyDuringADrag) {
    Program p;
    ASSERT_EQ(p.Run(), 0);
    p.fakes.input.cursor = {505, 407};
    p.program.OnMouseMove({5, 7});
    EXPECT_EQ(p.fakes.window.rect.left, 300);
    // The drag keeps the point where the window was gripped. The new corner is the cursor minus
    // that point: 505 - 5 = 500 and 407 - 7 = 400.
    p.state.drag = {1, {5, 7}};
    p.program.OnMouseMove({5, 7});
    EXPECT_EQ(p.fakes.window.rect.left, 500);
    EXPECT_EQ(p.fakes.window.rect.top, 400);
}

TEST(MonitorProgram, TheLeftButtonDragsOutsideTheSkinButtonsAndClicksThem) {
    Program p;
    const std::string folder = p.fakes.SkinRoot() + "Default/";
    // Added to the skin file before Run, because the skin is read there.
    p.fakes.files.files[folder + "skin.ini"] +=
        "[ButtonExit]\nFunction=Exit\nBitmap=close.png\nXpos=10\nYpos=10\n";
    p.fakes.files.files[folder + "close.png"] = "";
    p.fakes.images.files[folder + "close.png"] = Surface(30, 10, 0xFF808080);
    ASSERT_EQ(p.Run(), 0);
    ASSERT_EQ(p.state.active.skin->buttons.size(), 1u);
    // Refers into the loaded skin, so it holds only until that skin is reloaded or released. The
    // exit command below is posted but not delivered, which keeps it valid.
    const ButtonElement& exit = p.state.active.skin->buttons[0];

    // The window stands at 300, 200, so this cursor is at 15, 15 inside it, on the button that
    // starts at 10, 10.
    p.fakes.input.cursor = {315, 215};
    EXPECT_EQ(p.program.UpdateButtonStates(), 1);
    EXPECT_EQ(exit.state, ButtonState::Hover);
    p.program.OnLeftPress({15, 15});
    EXPECT_EQ(p.state.drag.Dragging, 0);
    p.program.OnLeftRelease({15, 15});
    EXPECT_EQ(p.timers.posted, std::deque<int>{CmdExit});

    // Drops the waiting exit, so the last check sees only what the drag itself posts.
    p.timers.posted.clear();
    p.fakes.input.cursor = {400, 250};
    p.program.OnLeftPress({100, 50});
    EXPECT_EQ(p.state.drag.Dragging, 1);
    EXPECT_TRUE(p.fakes.window.mouseCaptured);
    // Losing activation must end the drag and free the mouse, as the button's release may never
    // reach this window.
    p.program.OnDeactivated();
    EXPECT_EQ(p.state.drag.Dragging, 0);
    EXPECT_FALSE(p.fakes.window.mouseCaptured);
    EXPECT_TRUE(p.timers.posted.empty());
}

// Full frames of every kind: drawn whole, in part, or finding nothing changed.
std::size_t FullFrames(const LiveCosts& costs) {
    // Which counter a frame goes to depends on how much has changed, so the tests compare the sum.
    return costs.fullFrame.Count() + costs.partFrame.Count() + costs.unchangedFrame.Count();
}

TEST(MonitorProgram, TheSamplingTimerAdvancesTheTickAndRedrawsOnItsCycle) {
    // A full frame whose values did not change sends nothing, so the frames
    // composed are counted where they are measured.
    Program p;
    p.state.costs.enabled = true;
    ASSERT_EQ(p.Run(), 0);
    // Taken after Run, which already draws a first frame and advances the tick.
    const std::size_t frames = FullFrames(p.state.costs);
    const int32_t tick = p.state.tick.TickCounter;
    ASSERT_EQ(p.timers.Fire(SamplingTimer), 1);
    EXPECT_EQ(p.state.tick.TickCounter, tick + 1);
    EXPECT_EQ(FullFrames(p.state.costs), frames + 1);
    p.timers.Fire(UiTimer);
    // The UI timer must not compose a full frame, so the count stays as the sampling timer left
    // it.
    EXPECT_EQ(FullFrames(p.state.costs), frames + 1);
}

TEST(MonitorProgram, MeasuresTicksAndFramesOnlyWhenAsked) {
    for (const bool enabled : {false, true}) {
        Program p;
        p.state.costs.enabled = enabled;
        ASSERT_EQ(p.Run(), 0);
        const std::size_t ticks = p.state.costs.tick.Count();
        const std::size_t frames = FullFrames(p.state.costs);
        p.timers.Fire(SamplingTimer);
        p.timers.Fire(SamplingTimer);
        // When measuring is off the count is zero even after Run, so start-up records nothing
        // either.
        EXPECT_EQ(p.state.costs.tick.Count(), enabled ? ticks + 2 : 0u);
        EXPECT_EQ(FullFrames(p.state.costs), enabled ? frames + 2 : 0u);
        EXPECT_EQ(p.state.costs.buttonsFrame.Count(), 0u);
    }
}

}  // namespace
}  // namespace ostrel
