// Drives the hotkey and tray layers on a real X server for the desktop test.
//
//   ostrel_hotkey_tray_probe [--tray] [ID:MODIFIERS:KEY ...]
//
// Registers each hotkey and says "registered ID RESULT", adds the tray icon when
// asked and says "tray added RESULT", then "ready". Afterwards every hotkey press
// prints "hotkey ID" and every tray click "tray LeftPress|DoubleClick|RightRelease",
// one line each, until the process is stopped.
#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <string>

#include "platform/qt/qt_hotkeys.h"
#include "platform/qt/qt_platform_setup.h"
#include "platform/qt/qt_tray.h"
#include "resources/program_icon.h"

namespace {

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

const char* EventName(ostrel::TrayEvent event) {
    switch (event) {
        case ostrel::TrayEvent::LeftPress:
            return "LeftPress";
        case ostrel::TrayEvent::DoubleClick:
            return "DoubleClick";
        case ostrel::TrayEvent::RightRelease:
            return "RightRelease";
    }
    return "?";
}

}  // namespace

int main(int argc, char** argv) {
    std::string problem;
    if (!ostrel::PrepareQtPlatform(problem)) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    QApplication app(argc, argv);
    ostrel::QtHotkeys hotkeys;
    hotkeys.SetHandler([](int id) { Say("hotkey " + std::to_string(id)); });
    ostrel::QtTray tray;
    tray.SetHandler([](ostrel::TrayEvent e) { Say(std::string("tray ") + EventName(e)); });
    const QStringList args = app.arguments().mid(1);
    for (const QString& arg : args) {
        if (arg == "--tray") {
            Say("tray added " +
                std::to_string(tray.Add(ostrel::ProgramIconSmall(), "Ostrel Monitor")));
            continue;
        }
        const QStringList parts = arg.split(':');
        if (parts.size() != 3) {
            std::fprintf(stderr, "not ID:MODIFIERS:KEY: %s\n", arg.toUtf8().constData());
            return 2;
        }
        const int id = parts[0].toInt();
        Say("registered " + std::to_string(id) + " " +
            std::to_string(hotkeys.Register(id, parts[1].toInt(), parts[2].toInt())));
    }
    Say("ready");
    return app.exec();
}
