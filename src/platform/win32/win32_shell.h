#pragma once
#include <functional>
#include <string>

#include "platform/shell.h"

namespace ostrel {

// Shell services of Windows: the known folders, a shortcut in the user's
// Startup folder, addresses opened by the shell, the shell's drive names.
// The program's data lies beside its executable.
class Win32Shell final : public Shell {
public:
    // Hands an address, already checked, to the program that opens it; true
    // when it was handed on. The default is ShellExecuteW's "open".
    using AddressOpener = std::function<bool(const std::wstring& address)>;

    Win32Shell();
    explicit Win32Shell(AddressOpener opener);

    std::string ExecutablePath() const override { return exePath_; }
    std::string ExecutableFolder() const override;
    std::string UserConfigFolder() const override;
    std::string UserDataFolder() const override;
    std::string AutostartEntryPath() const override;
    int WriteAutostartEntry(const std::string& path, const AutostartEntry& entry) override;
    int DeleteAutostartEntry(const std::string& path) override;
    bool AutostartEntryOutdated(const std::string& path, const AutostartEntry& entry) const override;
    bool FileExists(const std::string& path) const override;
    int OpenAddress(const std::string& address) override;
    std::string DriveDisplayName(char letter) const override;

private:
    AddressOpener opener_;
    std::string exePath_;
};

}  // namespace ostrel
