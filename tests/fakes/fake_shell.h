#pragma once
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/shell.h"

namespace ostrel::test {

// Folders and files kept in memory. Autostart entries written are files that
// exist afterwards; addresses are opened only when the real shell would.
class FakeShell : public Shell {
public:
    std::string ExecutablePath() const override { return exePath; }
    std::string ExecutableFolder() const override { return exeFolder; }
    std::string UserConfigFolder() const override { return configFolder; }
    std::string UserDataFolder() const override { return dataFolder; }
    std::string AutostartEntryPath() const override { return autostartPath; }
    int WriteAutostartEntry(const std::string& path, const AutostartEntry& entry) override;
    int DeleteAutostartEntry(const std::string& path) override;
    // An entry is outdated when it starts another program or in another folder;
    // a file this shell did not write is not its to judge.
    bool AutostartEntryOutdated(const std::string& path, const AutostartEntry& entry) const override;
    bool FileExists(const std::string& path) const override { return files.count(path) != 0; }
    int OpenAddress(const std::string& address) override;
    std::string DriveDisplayName(char letter) const override;

    std::string exePath = "/opt/ostrel/ostrel-monitor";
    std::string exeFolder = "/opt/ostrel/";
    std::string configFolder = "/home/user/.config";
    std::string dataFolder = "/home/user/.local/share";
    std::string autostartPath = "/home/user/.config/autostart/Ostrel Monitor.desktop";
    std::set<std::string> files;
    std::map<std::string, AutostartEntry> entries;
    std::vector<std::string> opened;
    std::array<std::string, 26> driveNames{};
    bool writeSucceeds = true;
    bool deleteSucceeds = true;
};

}  // namespace ostrel::test
