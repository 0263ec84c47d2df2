// The program's entry: the user's language and command line, one
// implementation of each platform service, the program's records, and the
// core that runs them.
#include <QApplication>
#include <QCoreApplication>
#include <QSystemTrayIcon>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/linux/iconv_text_codec.h"
#include "platform/linux/linux_extra_system_info.h"
#include "platform/linux/linux_system_info.h"
#include "platform/linux/message_locale.h"
#include "platform/linux/posix_file_system.h"
#include "platform/linux/stderr_diagnostics.h"
#include "platform/qt/font_aliases.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_command_line.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_file_watcher.h"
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
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_timers.h"
#include "platform/qt/qt_translation.h"
#include "platform/qt/qt_tray.h"
#include "platform/qt/x11_desktop.h"
#include "platform/ui_texts.h"
#include "resources/message_catalogues.h"
#include "resources/program_version.h"
#include "shell/app_platform.h"
#include "shell/app_state.h"
#include "shell/live_costs.h"
#include "shell/monitor_program.h"

namespace {

constexpr const char* kCommandName = "ostrel-monitor";

// The shell names drives the way the system information letters them.
ostrel::QtShell::DriveLookup DriveLookupOf(ostrel::LinuxSystemInfo& system) {
    // The lambda holds `system` by reference, so the system information must outlive every use of
    // the lookup.
    return [&system](char letter, ostrel::DriveIdentity& out) {
        const ostrel::LinuxDrive* drive = system.Drives().Find(letter);
        // 0 means that no drive has this letter; `out` is then left untouched.
        if (drive == nullptr) return 0;
        out.mountPoint = drive->mountPoint;
        const std::string root{letter, ':', '/'};
        // The label is asked for by root path, "C:/" for the letter C. The drive counts as found
        // whatever this query gives.
        system.QueryVolumeLabel(root, out.label);
        return 1;
    };
}

// Needs a living application object. Qt keeps only a pointer to the translator, so the caller must
// keep it alive for as long as its texts are wanted. English needs no translation, as Qt's own
// texts are written in it, and a failed load leaves those in place.
void InstallQtTranslation(QTranslator& translator, const ostrel::UiTexts& texts) {
    if (texts.Language() == "en") return;
    if (ostrel::LoadQtTranslation(translator, texts.Language())) {
        QCoreApplication::installTranslator(&translator);
    }
}

// -1 to run, else the exit status. --help and --version need no display, so
// the options are read with a console application before the desktop one.
int ReadCommandLine(int argc, char** argv, const ostrel::UiTexts& texts,
                    ostrel::MonitorCommandLine& line) {
    // Qt allows one application object at a time, so this one must be gone before main creates the
    // QApplication. Being local, it ends with this function.
    QCoreApplication console(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(kCommandName));
    QCoreApplication::setApplicationVersion(
        ostrel::ToQString(std::string(ostrel::ProgramVersion())));
    // Declared after `console` so that it is destroyed first, while the application it is
    // installed in still exists.
    QTranslator qtTexts;
    InstallQtTranslation(qtTexts, texts);
    return ostrel::ParseMonitorCommandLine(QCoreApplication::arguments(), texts, line);
}

// For --verbose: the desktop the program found.
void ReportDesktop(const ostrel::UiTexts& texts, ostrel::Diagnostics& diagnostics) {
    // An unset DISPLAY gives null, which the report shows as an empty name.
    const char* display = std::getenv("DISPLAY");
    diagnostics.Found(
        ostrel::FillIn(texts.Translate("display: %1$s (Qt platform %2$s)"),
                       {display ? display : "", ostrel::ToUtf8(QGuiApplication::platformName())}));
    const ostrel::x11::Desktop desktop;
    diagnostics.Found(desktop.CompositorRunning()
                          ? texts.Translate("compositor: running")
                          : texts.Translate("compositor: none (the skin's translucent parts are "
                                            "drawn over the wallpaper instead)"));
    // The tray query needs the QApplication, so main calls this function only after creating it.
    diagnostics.Found(QSystemTrayIcon::isSystemTrayAvailable()
                          ? texts.Translate("notification area: found")
                          : texts.Translate("notification area: none yet (the icon appears when "
                                            "one starts)"));
    diagnostics.Found(ostrel::FillIn(texts.Translate("language: %s"), {texts.Language()}));
}

}  // namespace

// The order of the steps matters. The texts come first because reading the options already uses
// them, and the options come before the desktop because they may end the program or name another
// display. The platform check follows the DISPLAY change, and the services follow the
// QApplication, which Qt requires before any widget is made.
int main(int argc, char** argv) {
    const ostrel::UiTexts texts =
        ostrel::ChooseUiTexts(ostrel::MessageLanguagePreferences(), ostrel::BuiltInCatalogues());
    ostrel::MonitorCommandLine line;
    // A status of 0 also ends the program here, with success; only a negative one goes on.
    if (const int status = ReadCommandLine(argc, argv, texts, line); status >= 0) return status;
    // Waits for the options because it takes the verbose flag from them.
    ostrel::StderrDiagnostics diagnostics(kCommandName, line.verbose);

    // Qt's -display names the display as DISPLAY does, for the check below too.
    if (!line.display.empty()) setenv("DISPLAY", line.display.c_str(), 1);
    std::string problem;
    // Must come before the QApplication, since Qt settles on its platform plugin while
    // constructing that object.
    if (!ostrel::PrepareQtPlatform(problem, texts)) {
        diagnostics.Problem(problem);
        return 1;
    }
    ostrel::InstallFontAliases();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(kCommandName));
    // The translator used while reading the options went with its function, so the desktop
    // application gets its own. It is declared after `app` to be destroyed before it.
    QTranslator qtTexts;
    InstallQtTranslation(qtTexts, texts);
    ReportDesktop(texts, diagnostics);

    // These locals are destroyed in reverse order. That keeps `system` alive longer than the shell
    // whose lookup refers to it, and `window` longer than the dialogs and menus that were given
    // its widget. Keep those pairs in order when adding a service.
    ostrel::LinuxSystemInfo system;
    ostrel::LinuxExtraSystemInfo extra;
    ostrel::QtFileWatcher watcher;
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

    // The services are passed by position, so this list must follow the order AppPlatform
    // declares.
    ostrel::AppPlatform platform{window, menus,   timers,   input,       screens, shell,
                                 tray,   hotkeys, dialogs,  system,      files,   codec,
                                 images, fonts,   canvases, diagnostics, &extra,  &watcher};
    ostrel::AppState state;
    state.texts = texts;
    state.commandLineSkin = line.skinFile;
    // Set before the program is built; the same flag decides after the run whether the costs are
    // reported.
    state.costs.enabled = line.verbose;
    int status = 0;
    {
        // The inner block destroys the program before the costs are described, while the state and
        // every service it was given still exist. `status` is declared outside so that it outlasts
        // the block.
        ostrel::MonitorProgram program(state, platform);
        status = program.Run(instance);
    }
    // --verbose: what the sampling ticks and frames cost, at the end.
    if (state.costs.enabled) diagnostics.Found(ostrel::DescribeLiveCosts(state.costs));
    return status;
}
