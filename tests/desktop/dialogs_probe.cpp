// Runs one of the program's dialogs over a small owner window on a real X server,
// for the dialogs desktop test.
//
//   ostrel_dialogs_probe about|hotkeys|skininfo [DESCRIPTION_FILE]
//
// Says "shown WINDOW X Y W H" with the dialog's window and frame once it is up, and when it has
// closed "result CODE", for the hotkey dialog followed by the set it leaves: "set ENABLED E1 K1 E2
// K2 E3 K3 E4 K4".
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <sstream>
#include <string>

#include "dialogs/about_dialog.h"
#include "dialogs/hotkey_dialog.h"
#include "dialogs/skin_info_dialog.h"
#include "fakes/fake_shell.h"
#include "platform/linux/iconv_text_codec.h"
#include "platform/linux/posix_file_system.h"
#include "platform/qt/font_aliases.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_platform_setup.h"
#include "resources/dialog_templates.h"
#include "skin/skin.h"

namespace {

using namespace ostrel;

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

void SayWhenShown() {
    QTimer::singleShot(0, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return SayWhenShown();
        const QRect r = modal->frameGeometry();
        Say("shown " + std::to_string(modal->winId()) + " " + std::to_string(r.x()) + " " +
            std::to_string(r.y()) + " " + std::to_string(r.width()) + " " +
            std::to_string(r.height()));
    });
}

std::string SetText(const HotkeySet& set) {
    std::ostringstream text;
    text << "set " << set.enabled;
    for (const HotkeySetting& entry : set.entries) text << ' ' << entry.enabled << ' ' << entry.key;
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    std::string problem;
    if (!PrepareQtPlatform(problem)) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    InstallFontAliases();
    QApplication app(argc, argv);
    const std::string which = argc > 1 ? argv[1] : "";
    QWidget owner;
    owner.setGeometry(300, 200, 240, 160);
    owner.show();
    QtDialogs dialogs(&owner);
    test::FakeShell shell;
    SayWhenShown();
    if (which == "about") {
        AboutDialog about(shell);
        Say("result " + std::to_string(dialogs.RunModal(AboutDialogTemplate(UiTexts()), about)));
    } else if (which == "hotkeys") {
        HotkeySet set;
        set.enabled = 1;
        set.entries = {{{1, 6, 191}, {1, 6, 226}, {1, 6, 116}, {1, 6, 117}}};
        HotkeyDialog dialog(set);
        Say("result " + std::to_string(dialogs.RunModal(HotkeyDialogTemplate(UiTexts()), dialog)));
        Say(SetText(set));
    } else if (which == "skininfo") {
        PosixFileSystem files;
        IconvTextCodec codec;
        // The description file lies in a skin folder of its own folder's parent.
        const QFileInfo description(QString::fromLocal8Bit(argc > 2 ? argv[2] : ""));
        Skin skin;
        skin.folder = description.absolutePath().toStdString() + "/";
        skin.information.skinName = "青いメーター";
        skin.information.author = "Ostrel";
        skin.information.url = "https://example.org/skins/blue/";
        skin.information.description = description.fileName().toStdString();
        QDir root = description.dir();
        root.cdUp();
        const SkinFolderTree tree{files, root.absolutePath().toStdString()};
        SkinInfoDialog dialog(&skin, tree, codec, shell);
        Say("result " +
            std::to_string(dialogs.RunModal(SkinInfoDialogTemplate(UiTexts()), dialog)));
    } else {
        std::fprintf(stderr, "usage: %s about|hotkeys|skininfo [DESCRIPTION_FILE]\n", argv[0]);
        return 2;
    }
    return 0;
}
