#pragma once
#include <functional>

#include "platform/linux/drive_display_name.h"
#include "platform/shell.h"

namespace ostrel {

// Shell services of a Linux desktop: XDG folders, an XDG autostart entry,
// addresses opened with the desktop's handler through Qt.
class QtShell : public Shell {
public:
    // Finds the drive behind a letter; 1 when there is one. The drive
    // lettering belongs to the system information layer, which provides it.
    using DriveLookup = std::function<int(char letter, DriveIdentity& out)>;

    explicit QtShell(DriveLookup drives = {});

    std::string ExecutablePath() const override { return exePath_; }
    std::string ExecutableFolder() const override;
    std::string UserConfigFolder() const override;
    std::string UserDataFolder() const override;
    std::vector<std::string> SharedDataFolders() const override;
    std::string AutostartEntryPath() const override;
    int WriteAutostartEntry(const std::string& path, const AutostartEntry& entry) override;
    int DeleteAutostartEntry(const std::string& path) override;
    bool AutostartEntryOutdated(const std::string& path, const AutostartEntry& entry) const override;
    bool FileExists(const std::string& path) const override;
    int OpenAddress(const std::string& address) override;
    std::string DriveDisplayName(char letter) const override;

private:
    DriveLookup drives_;
    std::string exePath_;
};

}  // namespace ostrel
