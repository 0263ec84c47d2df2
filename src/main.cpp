// The program's entry: one implementation of each platform service, the
// program's records, and the core that runs them.
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <string>

#include "platform/linux/iconv_text_codec.h"
#include "platform/linux/linux_system_info.h"
#include "platform/linux/posix_file_system.h"
#include "platform/qt/font_aliases.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_font_provider.h"
#include "platform/qt/qt_hotkeys.h"
#include "platform/qt/qt_image_decoder.h"
#include "platform/qt/qt_input.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_menus.h"
#include "platform/qt/qt_platform_setup.h"
#include "platform/qt/qt_screens.h"
#include "platform/qt/qt_shell.h"
#include "platform/qt/qt_single_instance.h"
#include "platform/qt/qt_timers.h"
#include "platform/qt/qt_tray.h"
#include "shell/app_platform.h"
#include "shell/app_state.h"
#include "shell/monitor_program.h"

namespace {

// The shell names drives the way the system information letters them.
ostrel::QtShell::DriveLookup DriveLookupOf(ostrel::LinuxSystemInfo& system) {
    return [&system](char letter, ostrel::DriveIdentity& out) {
        const ostrel::LinuxDrive* drive = system.Drives().Find(letter);
        if (drive == nullptr) return 0;
        out.mountPoint = drive->mountPoint;
        const std::string root{letter, ':', '/'};
        system.QueryVolumeLabel(root, out.label);
        return 1;
    };
}

// --verbose: the program measures its sampling ticks and frames and says at
// its end what they cost. Other arguments are left to Qt and otherwise ignored.
bool WantsVerbose(const QApplication& app) {
    QCommandLineParser parser;
    const QCommandLineOption verbose(QStringLiteral("verbose"));
    parser.addOption(verbose);
    parser.parse(app.arguments());
    return parser.isSet(verbose);
}

}  // namespace

int main(int argc, char** argv) {
    std::string problem;
    if (!ostrel::PrepareQtPlatform(problem)) {
        std::fprintf(stderr, "ostrel-monitor: %s\n", problem.c_str());
        return 1;
    }
    ostrel::InstallFontAliases();
    QApplication app(argc, argv);

    ostrel::LinuxSystemInfo system;
    ostrel::PosixFileSystem files;
    ostrel::IconvTextCodec codec;
    ostrel::QtShell shell(DriveLookupOf(system));
    ostrel::QtMainWindow window;
    ostrel::QtTimers timers;
    ostrel::QtInput input;
    ostrel::QtScreens screens;
    ostrel::QtTray tray;
    ostrel::QtHotkeys hotkeys;
    ostrel::QtDialogs dialogs(&window.widget());
    ostrel::QtImageDecoder images;
    ostrel::QtFontProvider fonts;
    ostrel::QtCanvasFactory canvases;
    ostrel::QtSingleInstance instance;

    ostrel::QtMenus menus(&window.widget(), timers);

    ostrel::AppPlatform platform{window,  menus,  timers, input, screens, shell, tray,    hotkeys,
                                 dialogs, system, files,  codec, images,  fonts, canvases};
    ostrel::AppState state;
    state.costs.enabled = WantsVerbose(app);
    int status = 0;
    {
        ostrel::MonitorProgram program(state, platform);
        status = program.Run(instance);
    }
    if (state.costs.enabled) {
        std::fprintf(stderr, "ostrel-monitor: %s\n", ostrel::DescribeLiveCosts(state.costs).c_str());
    }
    return status;
}
