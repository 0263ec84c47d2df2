// The program's entry on Windows: the user's language and command line, the
// native implementation of each platform service, the program's records, and
// the core that runs them.
#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "platform/ui_texts.h"
#include "platform/win32/command_line_arguments.h"
#include "platform/win32/console_output.h"
#include "platform/win32/gdiplus_canvas.h"
#include "platform/win32/gdiplus_font_provider.h"
#include "platform/win32/gdiplus_image_decoder.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_command_line.h"
#include "platform/win32/win32_diagnostics.h"
#include "platform/win32/win32_dialogs.h"
#include "platform/win32/win32_extra_system_info.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_file_watcher.h"
#include "platform/win32/win32_hotkeys.h"
#include "platform/win32/win32_input.h"
#include "platform/win32/win32_main_window.h"
#include "platform/win32/win32_menus.h"
#include "platform/win32/win32_screens.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/win32_single_instance.h"
#include "platform/win32/win32_system_info.h"
#include "platform/win32/win32_text_codec.h"
#include "platform/win32/win32_timers.h"
#include "platform/win32/win32_tray.h"
#include "platform/win32/win32_ui_language.h"
#include "resources/message_catalogues.h"
#include "resources/program_version.h"
#include "shell/app_platform.h"
#include "shell/app_state.h"
#include "shell/live_costs.h"
#include "shell/monitor_program.h"

namespace {

constexpr const char* kCommandName = "ostrel-monitor";

// What the command line asks to see goes to the console the program was
// started from; started from a shortcut or Explorer it has none, and a
// message box says it instead.
void Tell(ostrel::OutputStream stream, const std::string& text) {
    if (ostrel::WriteOutput(stream, text)) return;
    MessageBoxW(
        nullptr, ostrel::WideFromUtf8(text).c_str(), L"Ostrel Monitor",
        MB_OK | (stream == ostrel::OutputStream::Error ? MB_ICONWARNING : MB_ICONINFORMATION));
}

// -1 to run, else the exit status; `skinFile` is --skin's skin file.
int ReadCommandLine(const ostrel::UiTexts& texts, ostrel::MonitorOptions& options,
                    std::string& skinFile) {
    const std::vector<std::string> arguments = ostrel::CommandLineArguments();
    const std::span<const std::string> given =
        arguments.empty() ? std::span<const std::string>() : std::span(arguments).subspan(1);
    options = ostrel::ParseMonitorOptions(given, texts, kCommandName);
    switch (options.request) {
        case ostrel::MonitorRequest::Help:
            Tell(ostrel::OutputStream::Out, options.text);
            return 0;
        case ostrel::MonitorRequest::Version:
            Tell(ostrel::OutputStream::Out,
                 std::string(kCommandName) + " " + std::string(ostrel::ProgramVersion()) + "\n");
            return 0;
        case ostrel::MonitorRequest::Mistake:
            Tell(ostrel::OutputStream::Error, options.text);
            return 2;
        case ostrel::MonitorRequest::Run:
            break;
    }
    if (options.skin.empty()) return -1;
    std::string problem;
    skinFile = ostrel::FindSkinFileForOption(options.skin, texts, problem);
    if (!skinFile.empty()) return -1;
    Tell(ostrel::OutputStream::Error,
         std::string(kCommandName) + ": " + problem + "\n" +
             ostrel::FillIn(texts.Translate("Try '%s --help' for more information."),
                            {kCommandName}) +
             "\n");
    return 2;
}

// For --verbose: the desktop the program found.
void ReportDesktop(const ostrel::UiTexts& texts, ostrel::Diagnostics& diagnostics) {
    diagnostics.Found(FindWindowW(L"Shell_TrayWnd", nullptr) != nullptr
                          ? texts.Translate("notification area: found")
                          : texts.Translate("notification area: none yet (the icon appears when "
                                            "one starts)"));
    diagnostics.Found(ostrel::FillIn(texts.Translate("language: %s"), {texts.Language()}));
}

}  // namespace

int main() {
    const ostrel::UiTexts texts =
        ostrel::ChooseUiTexts(ostrel::UiLanguagePreferences(), ostrel::BuiltInCatalogues());
    ostrel::MonitorOptions options;
    std::string skinFile;
    if (const int status = ReadCommandLine(texts, options, skinFile); status >= 0) return status;
    ostrel::Win32Diagnostics diagnostics(kCommandName, options.verbose);
    ReportDesktop(texts, diagnostics);

    ostrel::Win32Timers timers;
    ostrel::Win32MainWindow window;
    if (!timers.isReady() || !window.isReady()) return 1;
    ostrel::Win32SystemInfo system;
    ostrel::Win32ExtraSystemInfo extra;
    ostrel::Win32FileWatcher watcher;
    ostrel::Win32FileSystem files;
    ostrel::Win32TextCodec codec;
    ostrel::Win32Shell shell;
    ostrel::Win32Input input;
    ostrel::Win32Screens screens;
    ostrel::Win32Tray tray;
    ostrel::Win32Hotkeys hotkeys;
    ostrel::Win32Dialogs dialogs(window.Handle());
    ostrel::Win32Menus menus(window.Handle(), timers);
    ostrel::GdiplusImageDecoder images;
    // Frames are drawn in skin pixels, as skins are made at 96 DPI; the window
    // scales them to the monitor.
    ostrel::GdiplusFontProvider fonts(ostrel::kGdiplusCanvasDpi);
    ostrel::GdiplusCanvasFactory canvases;
    ostrel::Win32SingleInstance instance;

    ostrel::AppPlatform platform{window, menus,   timers,   input,       screens, shell,
                                 tray,   hotkeys, dialogs,  system,      files,   codec,
                                 images, fonts,   canvases, diagnostics, &extra,  &watcher};
    ostrel::AppState state;
    state.texts = texts;
    state.commandLineSkin = skinFile;
    state.costs.enabled = options.verbose;
    int status = 0;
    {
        ostrel::MonitorProgram program(state, platform);
        // The tray puts its icon back into a restarted notification area
        // itself; the program hears of it as on every desktop.
        tray.SetRestartHandler([&program] { program.OnNotificationAreaRestarted(); });
        status = program.Run(instance);
        tray.SetRestartHandler({});
    }
    // --verbose: what the sampling ticks and frames cost, at the end.
    if (state.costs.enabled) diagnostics.Found(ostrel::DescribeLiveCosts(state.costs));
    return status;
}
