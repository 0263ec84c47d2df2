// ActivateSkin of the shipped Default skin as the program does it at start-up
// and on every reload: the old skin and its frame released, skin.ini read,
// every image decoded and keyed, the fonts made, the back buffer created, the
// window sized and placed, the tray icon set. With the Qt services of the
// program, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/linux/iconv_text_codec.h"
#include "platform/linux/linux_system_info.h"
#include "platform/linux/posix_file_system.h"
#include "platform/linux/stderr_diagnostics.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_font_provider.h"
#include "platform/qt/qt_hotkeys.h"
#include "platform/qt/qt_image_decoder.h"
#include "platform/qt/qt_input.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_menus.h"
#include "platform/qt/qt_screens.h"
#include "platform/qt/qt_shell.h"
#include "platform/qt/qt_timers.h"
#include "platform/qt/qt_tray.h"
#include "shell/app_platform.h"
#include "shell/app_state.h"
#include "shell/skin_activation.h"
#include "skin/skin_folders.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = fs::path(__FILE__).parent_path().parent_path();

void BM_ActivateDefaultSkin(benchmark::State& state) {
    LinuxSystemInfo system;
    PosixFileSystem files;
    IconvTextCodec codec;
    QtShell shell;
    QtMainWindow window;
    QtTimers timers;
    QtInput input;
    QtScreens screens;
    QtTray tray;
    QtHotkeys hotkeys;
    QtDialogs dialogs(&window.widget());
    QtImageDecoder images;
    QtFontProvider fonts;
    QtCanvasFactory canvases;
    QtMenus menus(&window.widget(), timers);
    StderrDiagnostics diagnostics("skin_activation_qt_bench", false);
    AppPlatform platform{window,  menus,  timers, input, screens, shell, tray,     hotkeys,
                         dialogs, system, files,  codec, images,  fonts, canvases, diagnostics};
    AppState app;
    app.paths.skinFolders = SkinFoldersOf((kSourceRoot / "").string(), "");
    app.settings.Skin = "Default/skin.ini";
    for (auto _ : state) {
        const int loaded = ActivateSkin(app, platform);
        if (loaded != 1 || app.settings.Skin != "Default/skin.ini") {
            state.SkipWithError("the Default skin did not load");
            break;
        }
        benchmark::DoNotOptimize(app.active.backBuffer.frame.pixels.data());
    }
    ReleaseActiveSkin(app.active);
}
BENCHMARK(BM_ActivateDefaultSkin)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostrel
