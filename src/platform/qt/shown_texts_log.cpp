/*
 * Appends the texts of a menu or message box to a file named by an environment variable,
 * collecting the lines first and writing them in one go.
 */
#include "platform/qt/shown_texts_log.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace ostrel {
namespace {

void Append(const QStringList& lines) {
    const char* path = std::getenv("OSTREL_SHOWN_TEXTS");
    if (path == nullptr || path[0] == '\0') return;
    // Opened for appending and closed on each call, so earlier lines stay and new ones are
    // readable at once.
    std::FILE* file = std::fopen(path, "a");
    if (file == nullptr) return;
    for (const QString& line : lines) std::fprintf(file, "%s\n", line.toUtf8().constData());
    std::fclose(file);
}

}  // namespace

void LogShownTexts(const QMenu& menu) {
    QStringList lines;
    for (const QAction* action : menu.actions()) {
        // Separators are skipped; other entries are logged even when disabled.
        if (!action->isSeparator()) lines << QStringLiteral("menu: ") + action->text();
    }
    Append(lines);
}

void LogShownTexts(const QMessageBox& box) {
    QStringList lines{QStringLiteral("message: ") + box.text()};
    for (const QAbstractButton* button : box.buttons()) {
        lines << QStringLiteral("button: ") + button->text();
    }
    Append(lines);
}

}  // namespace ostrel
