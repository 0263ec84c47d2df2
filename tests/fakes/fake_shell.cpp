/*
 * Keeps autostart entries and opened addresses in memory; writing and deleting change `files` and
 * `entries` together.
 */
#include "fakes/fake_shell.h"

#include "platform/openable_address.h"

namespace ostrel::test {

int FakeShell::WriteAutostartEntry(const std::string& path, const AutostartEntry& entry) {
    if (!writeSucceeds || path.empty()) return 0;
    files.insert(path);
    entries[path] = entry;
    return 1;
}

bool FakeShell::AutostartEntryOutdated(const std::string& path, const AutostartEntry& entry) const {
    const auto found = entries.find(path);
    // A missing entry is not outdated.
    if (found == entries.end()) return false;
    return found->second.program != entry.program ||
           found->second.workingFolder != entry.workingFolder;
}

int FakeShell::DeleteAutostartEntry(const std::string& path) {
    // The switch fails only deletions of a path that is there; an absent one counts as deleted.
    if (!deleteSucceeds && files.count(path) != 0) return 0;
    files.erase(path);
    entries.erase(path);
    return 1;
}

int FakeShell::OpenAddress(const std::string& address) {
    if (!IsOpenableAddress(address)) return 0;
    opened.push_back(address);
    return 1;
}

std::string FakeShell::DriveDisplayName(char letter) const {
    if (letter < 'A' || letter > 'Z') return {};
    // 'A' is index 0 and 'C' index 2; lowercase letters were turned away above with an empty name.
    return driveNames[static_cast<size_t>(letter - 'A')];
}

}  // namespace ostrel::test
