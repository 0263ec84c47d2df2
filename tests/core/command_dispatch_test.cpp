/*
 * Runs commands through DispatchCommand against fake platform services and checks the settings,
 * store, tick values and window calls they leave. Commands starts with a default skin already
 * active, and OpenMenu builds the menu that the skin, interface and drive ids refer to, so it has
 * to run before such an id. Some commands only post another, which waits in the fake timers until
 * RunPosted runs it. Snapshot copies the state before and after a command, which lets one table
 * demand a change from each command and another demand none from ids off the menu.
 */
#include "shell/command_dispatch.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/hotkey_dialog.h"
#include "render/frame_compositor.h"
#include "resources/dialog_templates.h"
#include "resources/string_table.h"
#include "shell/app_state.h"
#include "shell/context_menu.h"
#include "shell/hotkey_registration.h"
#include "shell/command_ids.h"
#include "shell/skin_activation.h"
#include "shell/tick_driver.h"
#include "skin/skin_folders.h"
#include "support/fake_app_platform.h"

namespace ostrel {
namespace {

using test::FakeAppPlatform;
using test::WindowCall;

// Owns the fakes and the state together, so that a test or table row that creates a new one starts
// with nothing left over from the last.
struct Commands {
    FakeAppPlatform fakes;
    AppState state;

    // The folders, the skin's files and the Skin setting are in place before activation, which
    // reads them. Activation leaves the count of pushed frames at 0, so the tests can count from
    // here without clearing the calls.
    Commands() {
        state.paths.skinFolders = SkinFoldersOf(fakes.shell.exeFolder, fakes.shell.dataFolder);
        test::AddSkin(fakes, {"Default", {200, 100}});
        state.settings.Skin = "Default/skin.ini";
        state.SkinLoaded = ActivateSkin(state, fakes.platform);
    }
    void Run(int command) { DispatchCommand(state, fakes.platform, command); }
    // What the commands posted, run in order, as the event loop would.
    void RunPosted() {
        // Checks the queue again after each command, so one that is posted while another runs is
        // carried out too.
        while (!fakes.timers.posted.empty()) {
            const int command = fakes.timers.posted.front();
            // Taken out before it runs; otherwise a command that posts another would still find
            // itself at the front.
            fakes.timers.posted.pop_front();
            Run(command);
        }
    }
    // Counts whole frames only. Partial updates are recorded as PushFrameArea and have to be
    // counted separately.
    int Pushes() const { return fakes.window.count(WindowCall::PushFrame); }
};

TEST(DispatchCommand, ToggleMinimiseHidesAndRestoresWithAFreshFrame) {
    struct Case {
        const char* name;
        int32_t winMin;
        bool visible;
        int32_t skinLoaded;
        int32_t winMinAfter;
        bool visibleAfter;
        // Restoring pushes one frame even without a skin, although the window then stays hidden.
        // Minimising pushes none.
        int pushes;
    };
    // The UI poll runs exactly while the program is not minimised.
    const Case cases[] = {
        {"minimise a shown window", 0, true, 1, 1, false, 0},
        {"minimise a hidden window", 0, false, 1, 1, false, 0},
        {"restore", 1, false, 1, 0, true, 1},
        {"restore without a skin", 1, false, 0, 0, false, 1},
        {"restore an auto-shown window", 1, true, 1, 0, true, 1},
    };
    for (const Case& c : cases) {
        Commands k;
        k.state.settings.WinMin = c.winMin;
        k.state.SkinLoaded = c.skinLoaded;
        k.fakes.window.visible = c.visible;
        // WinMin was set by hand, so the timer is brought into line with it first. Without this
        // the check on the timer would not show that the command switched it.
        SetUiPolling(k.state.tick, k.fakes.timers, c.winMin);
        k.Run(CmdToggleMinimise);
        EXPECT_EQ(k.state.settings.WinMin, c.winMinAfter) << c.name;
        EXPECT_EQ(k.fakes.timers.IsRunning(UiTimer), c.winMinAfter == 0) << c.name;
        EXPECT_EQ(k.fakes.window.visible, c.visibleAfter) << c.name;
        EXPECT_EQ(k.Pushes(), c.pushes) << c.name;
        // The frame reaches the window before it shows.
        if (c.visibleAfter && !c.visible) {
            // Restore as the last recorded call means the frame was pushed earlier; in the other
            // order the window would briefly show old content.
            EXPECT_EQ(k.fakes.window.calls.back(), WindowCall::Restore) << c.name;
        }
    }
}

TEST(DispatchCommand, ReloadSkinShowsTheNewSkinOrHidesTheWindow) {
    struct Case {
        const char* name;
        // Decides whether the fallback works: the chosen skin is missing in each case, so only the
        // default can load.
        bool defaultSkinPresent;
        int32_t winMin;
        bool visible;
        bool visibleAfter;
        int32_t loaded;
    };
    const Case cases[] = {
        {"loads and shows", true, 0, false, true, 1},
        {"loads but stays minimised", true, 1, false, false, 1},
        {"fails and hides", false, 0, true, false, 0},
    };
    for (const Case& c : cases) {
        Commands k;
        k.fakes.window.visible = c.visible;
        k.state.settings.WinMin = c.winMin;
        k.state.settings.Skin = "Gone/skin.ini";
        // Removes the default skin's files too, after the constructor has activated it, so nothing
        // is left to fall back on.
        if (!c.defaultSkinPresent) k.fakes.files.files.clear();
        k.Run(CmdReloadSkin);
        EXPECT_EQ(k.state.SkinLoaded, c.loaded) << c.name;
        EXPECT_EQ(k.fakes.window.visible, c.visibleAfter) << c.name;
        // A skin loaded while minimised is not composed, and a failed load has nothing to show, so
        // only the first row pushes a frame.
        EXPECT_EQ(k.Pushes(), c.loaded == 1 && c.winMin == 0 ? 1 : 0) << c.name;
    }
}

TEST(DispatchCommand, ActivateRestoresOnlyAMinimisedWindowThroughAPostedCommand) {
    // The value doubles as the number of commands expected in the queue: none when shown, one when
    // minimised.
    for (const int32_t winMin : {0, 1}) {
        Commands k;
        k.state.settings.WinMin = winMin;
        k.Run(CmdActivate);
        EXPECT_EQ(k.fakes.timers.posted.size(), static_cast<size_t>(winMin));
        if (winMin == 1) {
            EXPECT_EQ(k.fakes.timers.posted.front(), CmdToggleMinimise);
        }
        // Activate leaves WinMin alone; it changes when the posted toggle runs, which this test
        // does not let happen.
        EXPECT_EQ(k.state.settings.WinMin, winMin);
    }
}

// The program's state and the fakes that commands change, in one snapshot, so
// a row can say exactly what changed.
struct Snapshot {
    AppSettings settings;
    std::array<int32_t, 4> tick;
    int32_t skinLoaded;
    std::vector<WindowCall> calls;
    std::deque<int> posted;
    std::vector<int> dialogs;
    // Only the number of message boxes is kept; a test that cares about their text reads the fake
    // directly.
    size_t messages;
    std::set<std::string> files;
    std::vector<double> store;  // selections and maxima of the slots

    // Copies values out of the state and the fakes, so a snapshot stays as it was while later
    // commands run.
    explicit Snapshot(const Commands& k)
        : settings(k.state.settings),
          tick{k.state.tick.TickCounter, k.state.tick.RedrawCycle, k.state.tick.RevealActive,
               k.state.tick.EffectiveTransparency},
          skinLoaded(k.state.SkinLoaded),
          calls(k.fakes.window.calls),
          posted(k.fakes.timers.posted),
          dialogs(k.fakes.dialogs.ran),
          messages(k.fakes.dialogs.messages.size()),
          files(k.fakes.shell.files) {
        // Flattens the slots in a fixed order, so equal positions in two snapshots belong to the
        // same slot. Only selections and maxima are taken; a change to a slot's macText or
        // description would not show.
        for (const InterfaceSlot& slot : k.state.store->interfaces) {
            store.insert(store.end(), {double(slot.selected), slot.upMax, slot.downMax});
        }
        for (const DriveSlot& slot : k.state.store->drives) store.push_back(slot.selected);
    }
    // Compares member by member, so a field added here takes part at once but must also be filled
    // in by the constructor.
    bool operator==(const Snapshot&) const = default;
};

// A menu as the user saw it: two skins, one interface, one drive.
void OpenMenu(Commands& k) {
    test::AddSkin(k.fakes, {"Blue", {120, 60}});
    // Slot 4 rather than 0, and drive slot 2 below, so that a command mistaking the item number
    // for the slot number would change the wrong slot.
    InterfaceSlot& eth = k.state.store->interfaces[4];
    eth.present = 1;
    eth.macText = "aa:aa:aa:aa:aa:aa";
    eth.description = "eth0";
    k.state.store->drives[2].present = 1;
    // Starts selected, so toggling the drive has to switch it off, while the interface goes from
    // off to on.
    k.state.store->drives[2].selected = 1;
    BuildContextMenu(k.state, k.fakes.platform, Point{10, 10});
}

TEST(DispatchCommand, CarriesOutEveryCommand) {
    using Step = std::function<void(Commands&)>;
    const Step nothing = [](Commands&) {};
    struct Row {
        const char* name;
        int command;
        // Brings the state to where the command has something to do. View normal, for example,
        // starts from WinView 25 so that ending at 0 is a change the snapshot can see.
        Step prepare;
        Step check;
    };
    const Row rows[] = {
        {"select skin", CmdSelectSkin + 0, OpenMenu,
         [](Commands& k) {
             EXPECT_EQ(k.state.settings.Skin, "Blue/skin.ini");
             // The new name is stored at once, but loading waits for the posted reload, so the
             // active skin is still the old one here.
             EXPECT_EQ(k.fakes.timers.posted, std::deque<int>{CmdReloadSkin});
         }},
        {"skin information", CmdSkinInfo, nothing,
         [](Commands& k) { EXPECT_EQ(k.fakes.dialogs.ran, std::vector<int>{104}); }},
        {"toggle interface", CmdToggleInterface + 0, OpenMenu,
         [](Commands& k) {
             EXPECT_EQ(k.state.store->interfaces[4].selected, 1);
             EXPECT_EQ(k.Pushes(), 1);
         }},
        {"clear maximum speeds", CmdClearMaxSpeed,
         [](Commands& k) {
             // An upload maximum in one slot and a download maximum in another, so clearing a
             // single direction or slot would not be enough.
             k.state.store->interfaces[2].upMax = 5;
             k.state.store->interfaces[7].downMax = 7;
         },
         [](Commands& k) {
             EXPECT_EQ(k.state.store->interfaces[2].upMax, 0);
             EXPECT_EQ(k.state.store->interfaces[7].downMax, 0);
             // The maxima are cleared without drawing a frame.
             EXPECT_EQ(k.Pushes(), 0);
         }},
        {"toggle drive", CmdToggleDrive + 0, OpenMenu,
         [](Commands& k) {
             EXPECT_EQ(k.state.store->drives[2].selected, 0);
             EXPECT_EQ(k.Pushes(), 1);
         }},
        {"view normal", CmdViewNormal, [](Commands& k) { k.state.settings.WinView = 25; },
         [](Commands& k) { EXPECT_EQ(k.state.settings.WinView, 0); }},
        {"view topmost", CmdViewTopmost, nothing,
         [](Commands& k) { EXPECT_EQ(k.state.settings.WinView, 1); }},
        {"view bottom", CmdViewBottom, nothing,
         [](Commands& k) { EXPECT_EQ(k.state.settings.WinView, 2); }},
        {"view auto-hide", CmdViewAutoHide, nothing,
         [](Commands& k) { EXPECT_EQ(k.state.settings.WinView, 5); }},
        {"view auto-transparent", CmdViewAutoTransparent, nothing,
         [](Commands& k) { EXPECT_EQ(k.state.settings.WinView, 25); }},
        {"view wallpaper", CmdViewWallpaper, nothing,
         [](Commands& k) { EXPECT_EQ(k.state.settings.WinView, 18); }},
        {"toggle lock", CmdToggleLock, nothing,
         [](Commands& k) { EXPECT_EQ(k.state.settings.WinLock, 1); }},
        {"transparency 50%", CmdSetTransparency + 8, nothing,
         [](Commands& k) {
             // The offset is a position in the menu, not a percentage or a fixed step: 3 gives 25,
             // 8 gives 50 and 15 gives 90.
             EXPECT_EQ(k.state.settings.Layer, 50);
             // The level in effect follows the setting at once, and the pushed frame already
             // carries the alpha made from it.
             EXPECT_EQ(k.state.tick.EffectiveTransparency, 50);
             EXPECT_EQ(k.Pushes(), 1);
             EXPECT_EQ(k.fakes.window.lastAlpha, WindowAlpha(50));
         }},
        {"minimise", CmdToggleMinimise, nothing,
         [](Commands& k) { EXPECT_EQ(k.state.settings.WinMin, 1); }},
        {"hotkey dialog", CmdHotkeyDialog, nothing,
         [](Commands& k) { EXPECT_EQ(k.fakes.dialogs.ran, std::vector<int>{105}); }},
        {"register startup", CmdRegisterStartup,
         [](Commands& k) { k.fakes.dialogs.answers = {MessageAnswer::Yes}; },
         [](Commands& k) {
             const auto& entries = k.fakes.shell.entries;
             ASSERT_EQ(entries.count(k.fakes.shell.autostartPath), 1u);
             EXPECT_EQ(entries.at(k.fakes.shell.autostartPath).program, k.fakes.shell.exePath);
         }},
        {"remove startup", CmdRemoveStartup,
         [](Commands& k) {
             k.fakes.shell.files.insert(k.fakes.shell.autostartPath);
             // The command asks before it deletes, so the answer has to be waiting before it runs.
             k.fakes.dialogs.answers = {MessageAnswer::Yes};
         },
         [](Commands& k) { EXPECT_TRUE(k.fakes.shell.files.empty()); }},
        {"about", CmdAbout, nothing,
         [](Commands& k) { EXPECT_EQ(k.fakes.dialogs.ran, std::vector<int>{103}); }},
        {"exit", CmdExit, nothing,
         [](Commands& k) { EXPECT_EQ(k.fakes.window.count(WindowCall::PostCloseRequest), 1); }},
        {"reload skin", CmdReloadSkin, [](Commands& k) { k.state.SkinLoaded = 0; },
         [](Commands& k) { EXPECT_EQ(k.state.SkinLoaded, 1); }},
        {"activate", CmdActivate, [](Commands& k) { k.state.settings.WinMin = 1; },
         [](Commands& k) { EXPECT_EQ(k.fakes.timers.posted, std::deque<int>{CmdToggleMinimise}); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Commands k;
        // The startup commands do nothing without a link path. Setting it for all rows is harmless
        // to the others.
        k.state.paths.StartupLinkPath = k.fakes.shell.autostartPath;
        row.prepare(k);
        // Drops the calls made while preparing, so the counts in check belong to the command
        // alone.
        k.fakes.window.calls.clear();
        const Snapshot before(k);
        k.Run(row.command);
        row.check(k);
        // Catches a command that does nothing even where its own check would already hold
        // beforehand.
        EXPECT_FALSE(Snapshot(k) == before);
    }
}

TEST(DispatchCommand, ASizeKeepsTheWindowAtItsCornerAndOnlyMenuSizesAreTaken) {
    Commands c;
    // 1024 x 738 of work area: a 200 x 100 skin near the bottom-right corner.
    c.fakes.window.Move({800, 600});
    c.Run(CmdSetScale + 3);
    EXPECT_EQ(c.state.settings.WinScale, 200);
    EXPECT_EQ(c.fakes.window.frameScale, 200);
    // 200 percent of 200 is 400, so with the right edge kept at 1000 the left edge moves from 800
    // to 600.
    EXPECT_EQ(c.fakes.window.rect.width(), 400);
    EXPECT_EQ(c.fakes.window.rect.right, 1000);  // the right and bottom edges stay
    EXPECT_EQ(c.fakes.window.rect.bottom, 700);
    // A skin activated now takes the chosen size too.
    c.Run(CmdReloadSkin);
    EXPECT_EQ(c.fakes.window.rect.width(), 400);
    c.Run(CmdSetScale + 0);
    // The first size is stored as 0 and shows the skin at its own 200 pixels; the right edge holds
    // on the way back too.
    EXPECT_EQ(c.state.settings.WinScale, 0);
    EXPECT_EQ(c.fakes.window.rect.width(), 200);
    EXPECT_EQ(c.fakes.window.rect.right, 1000);
    c.Run(CmdSetScale + CmdSetScaleRange);  // past the menu: nothing
    EXPECT_EQ(c.state.settings.WinScale, 0);
}

TEST(DispatchCommand, IdsPastWhatTheMenuListedDoNothing) {
    // The menu lists two skins, one interface and one drive, so offsets 2, 1 and 1 are the first
    // past the end. Transparency has offsets 0 to 15, which makes 16 the first bad one. The last
    // four ids lie beside the known ranges or are 0.
    const int ids[] = {CmdSelectSkin + 2,       CmdSelectSkin + 79,      CmdToggleInterface + 1,
                       CmdToggleInterface + 20, CmdToggleDrive + 1,      CmdToggleDrive + 26,
                       CmdSetTransparency + 16, CmdSetTransparency + 99, CmdSelectSkin - 1,
                       CmdToggleLock + 1,       CmdActivate + 1,         0};
    for (const int id : ids) {
        Commands k;
        // With a real menu open, an id that was wrongly rounded or clamped to a listed item would
        // change something and be caught.
        OpenMenu(k);
        k.fakes.window.calls.clear();
        const Snapshot before(k);
        const std::array<int32_t, 2> selections{k.state.store->interfaces[4].selected,
                                                k.state.store->drives[2].selected};
        k.Run(id);
        EXPECT_TRUE(Snapshot(k) == before) << id;
        EXPECT_EQ(k.state.store->interfaces[4].selected, selections[0]) << id;
        EXPECT_EQ(k.state.store->drives[2].selected, selections[1]) << id;
    }
}

TEST(DispatchCommand, ViewModesSetTheLayerClickThroughAndVisibility) {
    struct Case {
        int command;
        WindowLayer layer;
        bool clickThrough;
        bool shown;  // a hidden window comes back
    } cases[] = {
        {CmdViewNormal, WindowLayer::Normal, false, true},
        {CmdViewTopmost, WindowLayer::Topmost, false, true},
        {CmdViewBottom, WindowLayer::Bottom, false, true},
        {CmdViewAutoHide, WindowLayer::Topmost, false, false},
        {CmdViewAutoTransparent, WindowLayer::Topmost, true, true},
        {CmdViewWallpaper, WindowLayer::Bottom, true, true},
    };
    for (const Case& c : cases) {
        Commands k;
        // Starts hidden, so a mode that brings the window back can be told from one that leaves
        // it, as auto-hide does.
        k.fakes.window.visible = false;
        k.Run(c.command);
        EXPECT_EQ(k.fakes.window.layer, c.layer) << c.command;
        EXPECT_EQ(k.fakes.window.clickThrough, c.clickThrough) << c.command;
        EXPECT_EQ(k.fakes.window.visible, c.shown) << c.command;
        // Changing the view mode sets window properties only; no frame is composed for it.
        EXPECT_EQ(k.Pushes(), 0) << c.command;
    }
}

TEST(DispatchCommand, ViewModesLeaveWhatTheyShouldNotTouch) {
    Commands k;
    // A reveal holds click-through off until Shift is released.
    k.state.tick.RevealActive = 1;
    k.Run(CmdViewWallpaper);
    EXPECT_FALSE(k.fakes.window.clickThrough);
    // Leaving auto-transparency restores the user's level for the next frame only.
    k.state.settings.WinView = 25;
    k.state.settings.Layer = 20;
    // Stands for a level that auto-transparency reached by itself. It differs from the user's 20,
    // so the restore can be seen.
    k.state.tick.EffectiveTransparency = 70;
    k.Run(CmdViewNormal);
    EXPECT_EQ(k.state.tick.EffectiveTransparency, 20);
    k.Run(CmdViewAutoTransparent);
    // Set by hand again, because entering the mode is a command while the gradual change is not
    // run here. Leaving for topmost has to restore the level just as leaving for normal does.
    k.state.tick.EffectiveTransparency = 70;
    k.Run(CmdViewTopmost);
    EXPECT_EQ(k.state.tick.EffectiveTransparency, 20);
    EXPECT_EQ(k.Pushes(), 0);
    // Minimised or without a skin the window stays hidden.
    for (const auto& [winMin, loaded] : {std::pair{1, 1}, std::pair{0, 0}}) {
        // Hidden again for each pair, so what is checked is that the command did not show the
        // window.
        k.fakes.window.visible = false;
        k.state.settings.WinMin = winMin;
        k.state.SkinLoaded = loaded;
        k.Run(CmdViewNormal);
        EXPECT_FALSE(k.fakes.window.visible) << winMin << loaded;
    }
}

TEST(DispatchCommand, AChosenSkinThatFailsToLoadEndsAsTheDefault) {
    Commands k;
    OpenMenu(k);
    // Removed after the menu was built, so the item can still be chosen although its skin is gone.
    k.fakes.files.files.erase(k.fakes.SkinRoot() + "Blue/skin.ini");
    k.Run(CmdSelectSkin + 0);
    // Choosing only stores the name. The failure appears when the posted reload runs, which then
    // replaces the setting with the default and reports it once.
    EXPECT_EQ(k.state.settings.Skin, "Blue/skin.ini");
    k.RunPosted();
    EXPECT_EQ(k.state.settings.Skin, "Default/skin.ini");
    EXPECT_EQ(k.state.SkinLoaded, 1);
    ASSERT_EQ(k.fakes.dialogs.messages.size(), 1u);
    EXPECT_EQ(k.fakes.dialogs.messages[0].text, LoadText(UiTexts(), kTextSkinNotFound));
}

TEST(DispatchCommand, AUsersSkinIsChosenByItsPathInTheUsersFolder) {
    Commands k;
    test::AddSkin(k.fakes, {"Mine", {80, 40}}, k.state.paths.skinFolders.user);
    BuildContextMenu(k.state, k.fakes.platform, Point{0, 0});
    // Default takes item 0, so the user's skin is item 1.
    k.Run(CmdSelectSkin + 1);
    k.RunPosted();
    // The setting holds the path inside the skin folder and not which folder it came from, so the
    // lookup has to find it in the user's folder.
    EXPECT_EQ(k.state.settings.Skin, "Mine/skin.ini");
    EXPECT_EQ(k.state.SkinLoaded, 1);
    Rect r;
    ASSERT_EQ(k.fakes.window.ScreenRect(r), 1);
    // Mine is 80 wide and Default 200, so the width shows which of them was really activated.
    EXPECT_EQ(r.right - r.left, 80);
    // Its information comes from its own folder too.
    const std::string folder = k.state.paths.skinFolders.user + "Mine/";
    std::string& ini = k.fakes.files.files[folder + "skin.ini"];
    ini.insert(ini.find('\n') + 1, "Description=about.txt\n");
    k.fakes.files.files[folder + "about.txt"] = "Made by me";
    // The ini text changed after the skin was activated, so it is loaded again before its
    // information is asked for.
    k.Run(CmdReloadSkin);
    k.Run(CmdSkinInfo);
    const ControlState* text = k.fakes.dialogs.lastState.Find(kSkinInfoDescription);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Made by me");
}

TEST(DispatchCommand, AnInterfaceWhoseSlotWasGivenAwayIsOnlyRedrawn) {
    Commands k;
    OpenMenu(k);
    // Slot 4 now holds a different interface. The menu item stands for the address it was listed
    // with, so the command must follow that to slot 9 and leave slot 4 alone.
    k.state.store->interfaces[4].macText = "bb:bb:bb:bb:bb:bb";
    k.state.store->interfaces[9].macText = "aa:aa:aa:aa:aa:aa";  // seen again in another slot
    k.Run(CmdToggleInterface + 0);
    EXPECT_EQ(k.state.store->interfaces[4].selected, 0);
    EXPECT_EQ(k.state.store->interfaces[9].selected, 1);
    k.state.store->interfaces[9].macText.clear();  // gone altogether
    k.Run(CmdToggleInterface + 0);
    // No slot has the listed address any more, so nothing is toggled and the selection made before
    // stays.
    EXPECT_EQ(k.state.store->interfaces[9].selected, 1);
    // The first redraw sends the whole frame; the second changes nothing on
    // it and sends nothing, where a skin activated again would send it whole.
    EXPECT_EQ(k.Pushes(), 1);
    EXPECT_EQ(k.fakes.window.count(WindowCall::PushFrameArea), 0);
}

TEST(DispatchCommand, NothingIsComposedWhileMinimised) {
    Commands k;
    OpenMenu(k);
    k.Run(CmdToggleMinimise);
    // Forgets the calls up to and including the minimise, so the frames counted below could only
    // come from the three commands.
    k.fakes.window.calls.clear();
    for (const int id : {CmdSetTransparency + 3, CmdToggleInterface + 0, CmdToggleDrive + 0}) {
        k.Run(id);
    }
    EXPECT_EQ(k.Pushes(), 0);
    // The setting is still taken while minimised; only the drawing is left out.
    EXPECT_EQ(k.state.settings.Layer, 25);
}

TEST(DispatchCommand, TheHotkeyDialogRegistersAgainAfterOkAndCancel) {
    struct Case {
        const char* name;
        std::function<void(test::FakeDialogSession&)> user;
        // Each user clicks the enable box, which turns hotkeys off in the dialog: OK keeps that as
        // 0, Cancel goes back to 1.
        int32_t enabledAfter;
    } cases[] = {
        {"ok",
         [](test::FakeDialogSession& s) {
             s.Click(kHotkeysEnable);
             s.Click(kIdOk);
         },
         0},
        {"cancel",
         [](test::FakeDialogSession& s) {
             s.Click(kHotkeysEnable);
             s.Click(kIdCancel);
         },
         1},
    };
    for (const Case& c : cases) {
        Commands k;
        HotkeySet& set = k.state.settings.hotkeys;
        set.enabled = 1;
        set.entries[0] = {1, kHotkeyCtrl | kHotkeyShift, 'A'};
        set.entries[1] = {1, kHotkeyCtrl | kHotkeyShift, 'B'};
        // Both combinations are registered while they are still free, so the later failure can
        // only come from registering again.
        RegisterHotkeys(set, k.fakes.hotkeys);
        // Another program takes Ctrl+Shift+B while the dialog is open.
        k.fakes.hotkeys.heldElsewhere.insert({kHotkeyCtrl | kHotkeyShift, 'B'});
        k.fakes.dialogs.user = c.user;
        // Taken before the dialog, because registering may already have counted; only the increase
        // matters.
        const int unregistered = k.fakes.hotkeys.unregisterCalls;
        k.Run(CmdHotkeyDialog);
        EXPECT_EQ(set.enabled, c.enabledAfter) << c.name;
        EXPECT_GT(k.fakes.hotkeys.unregisterCalls, unregistered) << c.name;
        if (c.enabledAfter == 1) {
            EXPECT_EQ(k.fakes.hotkeys.registered.count(0), 1u) << c.name;
            // After Cancel the set is registered again. The first entry succeeds, while the second
            // finds its combination taken, is switched off and causes the one message.
            EXPECT_EQ(set.entries[1].enabled, 0) << c.name;
            ASSERT_EQ(k.fakes.dialogs.messages.size(), 1u) << c.name;
            EXPECT_EQ(k.fakes.dialogs.messages[0].text,
                      LoadText(UiTexts(), kTextHotkeyRegisterFailed));
        } else {
            // With hotkeys turned off nothing is registered again, so the taken combination is
            // never tried and no message appears.
            EXPECT_TRUE(k.fakes.hotkeys.registered.empty()) << c.name;
            EXPECT_TRUE(k.fakes.dialogs.messages.empty()) << c.name;
        }
    }
}

TEST(DispatchCommand, TheStartupEntryIsChangedOnlyAfterYes) {
    struct Case {
        int command;
        bool existed;
        MessageAnswer answer;
        int asked;  // text id, 0 for no question
        bool existsAfter;
    } cases[] = {
        {CmdRegisterStartup, false, MessageAnswer::Yes, kTextAskRegisterStartup, true},
        {CmdRegisterStartup, false, MessageAnswer::No, kTextAskRegisterStartup, false},
        {CmdRegisterStartup, true, MessageAnswer::Yes, kTextAskUpdateStartup, true},
        {CmdRemoveStartup, true, MessageAnswer::No, kTextAskRemoveStartup, true},
        {CmdRemoveStartup, true, MessageAnswer::Yes, kTextAskRemoveStartup, false},
        {CmdRemoveStartup, false, MessageAnswer::Yes, 0, false},
    };
    for (const Case& c : cases) {
        Commands k;
        const std::string link = k.fakes.shell.autostartPath;
        k.state.paths.StartupLinkPath = link;
        // The file alone decides the question: with it present, registering asks about an update,
        // and without it removing asks nothing.
        if (c.existed) k.fakes.shell.files.insert(link);
        k.fakes.dialogs.answers = {c.answer};
        k.Run(c.command);
        const auto& messages = k.fakes.dialogs.messages;
        // Stops here on a mismatch, because messages[0] below would not exist if the question was
        // never asked.
        ASSERT_EQ(messages.size(), c.asked ? 1u : 0u) << c.command << c.existed;
        if (c.asked) {
            EXPECT_EQ(messages[0].text, LoadText(UiTexts(), c.asked));
            EXPECT_EQ(messages[0].buttons, MessageButtons::YesNo);
            EXPECT_EQ(messages[0].icon, MessageIcon::Question);
            EXPECT_TRUE(messages[0].centreOverOwner);
        }
        // A No has to leave the file as it was, whether the command would have created or deleted
        // it.
        EXPECT_EQ(k.fakes.shell.files.count(link), c.existsAfter ? 1u : 0u)
            << c.command << c.existed;
    }
    Commands k;  // no autostart folder: nothing is asked or written
    // A Yes is ready, so an entry would be written if the command went ahead; the empty results
    // are not due to a refusal.
    k.fakes.dialogs.answers = {MessageAnswer::Yes};
    k.Run(CmdRegisterStartup);
    EXPECT_TRUE(k.fakes.dialogs.messages.empty());
    EXPECT_TRUE(k.fakes.shell.entries.empty());
}

TEST(DispatchCommand, AChosenMenuItemArrivesAsACommand) {
    Commands k;
    // The fake menu returns this as the user's choice as soon as the menu is built.
    k.fakes.menus.choice = CmdSetTransparency + 15;
    BuildContextMenu(k.state, k.fakes.platform, Point{0, 0});
    // The choice is posted and not run inside BuildContextMenu, so the level is still 0 until the
    // queue is worked off.
    EXPECT_EQ(k.state.settings.Layer, 0);
    k.RunPosted();
    EXPECT_EQ(k.state.settings.Layer, 90);
}

}  // namespace
}  // namespace ostrel
