#include "shell/command_dispatch.h"

#include <gtest/gtest.h>

#include "shell/app_state.h"
#include "shell/command_ids.h"
#include "skin/skin_activation.h"
#include "skin/skin_folders.h"
#include "support/fake_app_platform.h"

namespace ostrel {
namespace {

using test::FakeAppPlatform;
using test::WindowCall;

struct Commands {
    FakeAppPlatform fakes;
    AppState state;

    Commands() {
        state.paths.skinFolders = SkinFoldersOf(fakes.shell.exeFolder, fakes.shell.dataFolder);
        test::AddSkin(fakes, {"Default", {200, 100}});
        state.settings.Skin = "Default/skin.ini";
        state.SkinLoaded = ActivateSkin(state, fakes.platform);
    }
    void Run(int command) { DispatchCommand(state, fakes.platform, command); }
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
        int pushes;
    };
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
        k.Run(CmdToggleMinimise);
        EXPECT_EQ(k.state.settings.WinMin, c.winMinAfter) << c.name;
        EXPECT_EQ(k.fakes.window.visible, c.visibleAfter) << c.name;
        EXPECT_EQ(k.Pushes(), c.pushes) << c.name;
        // The frame reaches the window before it shows.
        if (c.visibleAfter && !c.visible) {
            EXPECT_EQ(k.fakes.window.calls.back(), WindowCall::Restore) << c.name;
        }
    }
}

TEST(DispatchCommand, ReloadSkinShowsTheNewSkinOrHidesTheWindow) {
    struct Case {
        const char* name;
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
        if (!c.defaultSkinPresent) k.fakes.files.files.clear();
        k.Run(CmdReloadSkin);
        EXPECT_EQ(k.state.SkinLoaded, c.loaded) << c.name;
        EXPECT_EQ(k.fakes.window.visible, c.visibleAfter) << c.name;
        EXPECT_EQ(k.Pushes(), c.loaded == 1 && c.winMin == 0 ? 1 : 0) << c.name;
    }
}

TEST(DispatchCommand, ActivateRestoresOnlyAMinimisedWindowThroughAPostedCommand) {
    for (const int32_t winMin : {0, 1}) {
        Commands k;
        k.state.settings.WinMin = winMin;
        k.Run(CmdActivate);
        EXPECT_EQ(k.fakes.timers.posted.size(), static_cast<size_t>(winMin));
        if (winMin == 1) {
            EXPECT_EQ(k.fakes.timers.posted.front(), CmdToggleMinimise);
        }
        EXPECT_EQ(k.state.settings.WinMin, winMin);
    }
}

}  // namespace
}  // namespace ostrel
