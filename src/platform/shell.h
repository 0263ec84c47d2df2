#pragma once
#include <string>
#include <vector>

namespace ostrel {

// What an autostart entry starts.
struct AutostartEntry {
    std::string program;        // full path of the executable
    std::string workingFolder;  // folder it starts in
    std::string description;    // name shown to the user
    std::string comment;        // what the program is, in the user's language; may be empty
};

// The desktop shell's services: folders, the autostart entry, opening
// addresses. Paths are UTF-8 with the platform's separator.
class Shell {
public:
    virtual ~Shell() = default;

    virtual std::string ExecutablePath() const = 0;
    // The executable's folder, ending with the separator.
    virtual std::string ExecutableFolder() const = 0;
    // The user's folder for program settings, without a trailing separator;
    // empty when the system cannot name one.
    virtual std::string UserConfigFolder() const = 0;
    // The user's folder for data that programs keep for them (skins the user
    // adds live below it), without a trailing separator; empty when the system
    // cannot name one.
    virtual std::string UserDataFolder() const = 0;
    // The system's folders of data that installed programs share, most
    // important first, without trailing separators; the program's own data
    // lies in a folder of its name below one of them. None on a system where
    // a program keeps its data beside its executable.
    virtual std::vector<std::string> SharedDataFolders() const { return {}; }
    // The full path of the entry that starts the program when the user logs
    // on; empty when the system has no such folder.
    virtual std::string AutostartEntryPath() const = 0;
    // Writes (or overwrites) the entry at `path`, creating its folder when
    // needed. 1, or 0 on failure.
    virtual int WriteAutostartEntry(const std::string& path, const AutostartEntry& entry) = 0;
    // 1 when the file at `path` is gone afterwards, 0 when it could not be removed.
    virtual int DeleteAutostartEntry(const std::string& path) = 0;
    // Whether the entry at `path` should be written again for `entry`: it
    // starts the program from another place than `entry` would, or lacks what
    // this program writes. A system whose entries cannot go stale says no.
    virtual bool AutostartEntryOutdated(const std::string& path, const AutostartEntry& entry) const {
        (void)path;
        (void)entry;
        return false;
    }

    virtual bool FileExists(const std::string& path) const = 0;
    // Opens a web or mail address with the user's programs. Only http, https
    // and mailto addresses are opened, and what AddressToOpen makes of a
    // "www." or bare host address; 1 when handed on, 0 otherwise.
    virtual int OpenAddress(const std::string& address) = 0;
    // The name the desktop shows for drive `letter` ('A' to 'Z'); empty when
    // it has none.
    virtual std::string DriveDisplayName(char letter) const = 0;
};

}  // namespace ostrel
