// ostrel-skinshot: one composed frame of a skin, written to a PNG, for skin
// authors' previews and for golden-image tests.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/qt/font_aliases.h"
#include "skinshot_command.h"
#include "skinshot_options.h"

namespace {

// Qt's own notes (a missing runtime folder under the offscreen platform and
// the like) are not the tool's to report: its output is the PNG or one reason.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) std::fprintf(stderr, "ostrel-skinshot: %s\n", qPrintable(message));
}

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

}  // namespace

int main(int argc, char** argv) {
    ostrel::SkinshotOptions options;
    std::string problem;
    if (!ostrel::ParseSkinshotOptions(argc, argv, options, problem)) {
        return ostrel::RefuseSkinshot(problem, 2);
    }
    // Neither help nor the values listing needs Qt.
    if (options.help || options.printValues) return ostrel::RunSkinshotCommand(options);
    // No window is ever shown: without a display the offscreen platform does,
    // and a platform the user chose stands.
    if (!Set("QT_QPA_PLATFORM") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    if (!Set("QT_ENABLE_HIGHDPI_SCALING")) setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    qInstallMessageHandler(QuietQt);
    ostrel::InstallFontAliases();
    // Qt reads its own options from the arguments it is given: it gets none.
    int qtArgc = 1;
    char name[] = "ostrel-skinshot";
    char* qtArgv[] = {name, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    return ostrel::RunSkinshotCommand(options);
}
