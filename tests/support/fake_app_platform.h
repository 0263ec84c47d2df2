#pragma once
#include <string>

#include "fakes/fake_canvas.h"
#include "fakes/fake_diagnostics.h"
#include "fakes/fake_dialogs.h"
#include "fakes/fake_file_system.h"
#include "fakes/fake_font_provider.h"
#include "fakes/fake_hotkeys.h"
#include "fakes/fake_image_decoder.h"
#include "fakes/fake_input.h"
#include "fakes/fake_main_window.h"
#include "fakes/fake_menus.h"
#include "fakes/fake_screens.h"
#include "fakes/fake_shell.h"
#include "fakes/fake_system_info.h"
#include "fakes/fake_text_codec.h"
#include "fakes/fake_timers.h"
#include "fakes/fake_tray.h"
#include "base/geometry.h"
#include "shell/app_platform.h"

namespace ostrel::test {

// Every platform service as a fake, wired into one AppPlatform: a 1024 x 768
// monitor with a 30-pixel task bar along the bottom, the program installed in
// the fake shell's folder.
struct FakeAppPlatform {
    FakeMainWindow window;
    FakeTimers timers;
    FakeInput input;
    FakeScreens screens{1024, 768, 30};
    FakeShell shell;
    FakeTray tray;
    FakeHotkeys hotkeys;
    FakeDialogs dialogs;
    FakeSystemInfo system;
    FakeFileSystem files;
    FakeTextCodec codec;
    FakeImageDecoder images;
    FakeFontProvider fonts;
    FakeCanvasFactory canvases;
    FakeMenus menus;
    FakeDiagnostics diagnostics;
    AppPlatform platform{window,  menus,  timers, input, screens, shell, tray,     hotkeys,
                         dialogs, system, files,  codec, images,  fonts, canvases, diagnostics};

    // A chosen menu item is posted like every other command.
    FakeAppPlatform() { menus.timers = &timers; }

    // The skin folder beside the executable, and the user's.
    std::string SkinRoot() const { return shell.exeFolder + "skin/"; }
    std::string UserSkinRoot() const { return shell.dataFolder + "/Ostrel Monitor/skin/"; }
    std::string SettingsPath() const;
};

// What a test skin holds besides its skin.ini.
struct TestSkin {
    std::string folder;         // below the skin folder, "Default" or "Group/Blue"
    Size background{200, 100};  // {0, 0}: [Background] names an image that is missing
    uint32_t backgroundPixel = 0xFF336699;
    bool icon = false;  // a 16 x 16 icon named by [Information]
    std::string cycle = "250";
};

// Writes the skin into the fake file system and image decoder, below the
// program's skin folder or the given one.
void AddSkin(FakeAppPlatform& fakes, const TestSkin& skin, const std::string& root = "");

// The icon AddSkin gives a skin with an icon.
Surface TestSkinIcon();

}  // namespace ostrel::test
