/*
 * Answers the program's questions about folders, the autostart entry, files, addresses and drives
 * on a Linux desktop, mostly by handing them to free helper functions. The executable's path is
 * read once at construction, and later folder answers build on that copy. Writing the autostart
 * entry and checking whether it is outdated convert the entry the same way, so the check compares
 * with what a write would store.
 */
#include "platform/qt/qt_shell.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QFile>
#include <QString>
#include <QUrl>
#include <cstdlib>

#include "platform/linux/autostart_entry.h"
#include "platform/linux/user_folders.h"
#include "platform/openable_address.h"

namespace ostrel {

QtShell::QtShell(DriveLookup drives)
    : drives_(std::move(drives)), exePath_(RunningExecutablePath()) {}

std::string QtShell::ExecutableFolder() const { return FolderOf(exePath_); }

std::string QtShell::UserConfigFolder() const { return UserConfigHome(); }

std::string QtShell::UserDataFolder() const { return UserDataHome(); }

std::vector<std::string> QtShell::SharedDataFolders() const {
    return SharedDataFoldersFor(std::getenv("XDG_DATA_DIRS"), exePath_);
}

std::string QtShell::AutostartEntryPath() const {
    // An empty folder must stay an empty path, or the result would name a file in the root
    // directory.
    const std::string folder = UserAutostartFolder();
    return folder.empty() ? std::string() : folder + "/Ostrel Monitor.desktop";
}

namespace {

// The entry as it is written: an installed program by its command name, so the
// entry keeps starting it after an upgrade moves nothing but the file itself.
AutostartEntry AsWritten(const AutostartEntry& entry) {
    AutostartEntry written = entry;
    written.program = AutostartCommand(entry.program, std::getenv("PATH"));
    return written;
}

}  // namespace

int QtShell::WriteAutostartEntry(const std::string& path, const AutostartEntry& entry) {
    return WriteDesktopEntry(path, AsWritten(entry));
}

bool QtShell::AutostartEntryOutdated(const std::string& path, const AutostartEntry& entry) const {
    // Desktop entries are small; one far larger is not ours to rewrite.
    constexpr std::size_t kEntryCap = 64 * 1024;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return false;
    // One byte past the cap is requested: a file of exactly 65536 bytes still passes, and a longer
    // one shows itself as 65537 without being read whole.
    const QByteArray text = file.read(kEntryCap + 1);
    if (text.size() > static_cast<qsizetype>(kEntryCap)) return false;
    return DesktopEntryOutdated(text.toStdString(), AsWritten(entry));
}

int QtShell::DeleteAutostartEntry(const std::string& path) { return RemoveFile(path); }

bool QtShell::FileExists(const std::string& path) const { return PathExists(path); }

int QtShell::OpenAddress(const std::string& written) {
    const std::string address = AddressToOpen(written);
    if (address.empty()) return 0;
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid()) return 0;
    // QUrl gives the scheme in lower case, so "HTTPS" passes too, while "file" returns 0 before
    // reaching the desktop's handler.
    const QString scheme = url.scheme();
    if (scheme != "http" && scheme != "https" && scheme != "mailto") return 0;
    return QDesktopServices::openUrl(url) ? 1 : 0;
}

std::string QtShell::DriveDisplayName(char letter) const {
    DriveIdentity drive;
    // The empty test comes first because calling an empty std::function throws.
    if (!drives_ || !drives_(letter, drive)) return {};
    return DriveDisplayNameOf(letter, drive);
}

}  // namespace ostrel
