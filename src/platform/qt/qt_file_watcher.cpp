/*
 * Watches a set of files together with their folders and turns a burst of changes into one handler
 * call. Both watcher signals lead to Changed, which restarts a single-shot timer: changes at 0,
 * 300 and 600 ms give one call at about 1000 ms.
 */
#include "platform/qt/qt_file_watcher.h"

#include <QFileInfo>
#include <QStringList>

namespace ostrel {

QtFileWatcher::QtFileWatcher() {
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietMs);
    QObject::connect(&quiet_, &QTimer::timeout, [this] {
        if (handler_) handler_();
    });
    QObject::connect(&watcher_, &QFileSystemWatcher::fileChanged, [this] { Changed(); });
    QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, [this] { Changed(); });
}

void QtFileWatcher::Watch(const std::vector<std::string>& files) {
    // A call still pending for the previous set is dropped.
    quiet_.stop();
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    QStringList paths;
    QStringList folders;
    for (const std::string& file : files) {
        const QString path = QString::fromStdString(file);
        // QFileSystemWatcher stops following a file that is deleted or renamed; its folder still
        // signals.
        const QString folder = QFileInfo(path).absolutePath();
        if (!paths.contains(path)) paths << path;
        if (!folders.contains(folder)) folders << folder;
    }
    if (!paths.isEmpty()) watcher_.addPaths(paths);
    if (!folders.isEmpty()) watcher_.addPaths(folders);
}

// Every change starts the quiet period again.
void QtFileWatcher::Changed() { quiet_.start(); }

}  // namespace ostrel
