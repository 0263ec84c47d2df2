// The settings file is written once, at exit. Whatever stops that write, the
// file of the last good run must stay as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/linux/posix_file_system.h"
#include "shell/settings_file.h"
#include "support/posix/child_process.h"
#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOldSettings =
    "[Generic]\nWinPosX=10\nWinPosY=20\nSkin=Compact/skin.ini\n; the user's note\n"
    "[Network]\nInterface1=1,00:11:22:33:44:55,1700000000\n";

AppSettings ChangedSettings() {
    AppSettings settings;
    settings.WinPosX = 640;
    settings.Skin = "Default/skin.ini";
    settings.interfaces[3] = {1, "aa:bb:cc:dd:ee:ff", 1800000000};
    return settings;
}

enum class Fault { None, FileSizeLimit, NoWritePermission, ReadOnlyMount, DiskFull };

struct Outcome {
    int ran = 0;
    char reason[160] = {};
    int saved = -1;
    int intact = 0;     // the file holds exactly the old bytes
    int leftovers = 0;  // files in the folder besides the settings file (and filler)
    int sameSettings = 0;  // loading it gives what the old file gave
};

void Skip(Outcome& out, const std::string& why) {
    std::snprintf(out.reason, sizeof out.reason, "%s", why.c_str());
}

// Fills the file system that holds folder until no block is left.
void FillUp(const std::string& folder) {
    std::ofstream filler(folder + "/filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size())) {
    }
}

// Puts the fault in place around folder; false with a reason where this
// machine cannot make it.
bool MakeFault(Fault fault, const std::string& folder, Outcome& out) {
    std::string reason;
    switch (fault) {
        case Fault::None:
            return true;
        case Fault::FileSizeLimit: {
            // A write cut short half-way, as a full disk cuts it.
            signal(SIGXFSZ, SIG_IGN);
            rlimit small{64, 64};
            return setrlimit(RLIMIT_FSIZE, &small) == 0;
        }
        case Fault::NoWritePermission:
            if (geteuid() == 0) {
                Skip(out, "root writes into folders without write permission");
                return false;
            }
            return chmod(folder.c_str(), 0555) == 0;
        case Fault::ReadOnlyMount:
            if (!EnterPrivateMountNamespace(reason)) break;
            if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                      nullptr) == 0) {
                return true;
            }
            reason = "cannot bind the folder read-only";
            break;
        case Fault::DiskFull:
            // The folder gets a small file system of its own, and the old file
            // is written into it before it is filled.
            if (!EnterPrivateMountNamespace(reason)) break;
            if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") == 0) {
                std::ofstream(folder + "/ostrel-monitor.ini", std::ios::binary) << kOldSettings;
                FillUp(folder);
                return true;
            }
            reason = "cannot mount a small tmpfs";
            break;
    }
    Skip(out, reason);
    return false;
}

void SaveUnderFault(Fault fault, const std::string& folder, Outcome& out) {
    const std::string path = folder + "/ostrel-monitor.ini";
    PosixFileSystem files;
    AppSettings before;
    LoadSettingsFile(before, files, path);
    if (!MakeFault(fault, folder, out)) return;
    out.ran = 1;
    out.saved = SaveSettingsFile(ChangedSettings(), files, path);
    out.intact = ReadWholeFile(path) == kOldSettings;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != "ostrel-monitor.ini" && name != "filler") ++out.leftovers;
    }
    AppSettings after;
    LoadSettingsFile(after, files, path);
    out.sameSettings = after == before;
}

TEST(SettingsFileFaults, AFailedSaveLeavesTheOldFileWhole) {
    const struct {
        const char* what;
        Fault fault;
    } cases[] = {{"no fault", Fault::None},
                 {"file size limit", Fault::FileSizeLimit},
                 {"folder without write permission", Fault::NoWritePermission},
                 {"read-only file system", Fault::ReadOnlyMount},
                 {"disk full", Fault::DiskFull}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.write("config/ostrel-monitor.ini", kOldSettings);
        const std::string folder = dir.file("config");
        Outcome out;
        ASSERT_TRUE(RunInChild(out, [&](Outcome& o) { SaveUnderFault(c.fault, folder, o); }));
        chmod(folder.c_str(), 0755);
        if (!out.ran) {
            std::printf("(%s cannot be made here: %s)\n", c.what, out.reason);
            continue;
        }
        const bool fails = c.fault != Fault::None;
        EXPECT_EQ(out.saved, fails ? 0 : 1);
        EXPECT_EQ(out.intact, fails ? 1 : 0);
        EXPECT_EQ(out.sameSettings, fails ? 1 : 0);
        EXPECT_EQ(out.leftovers, 0);
    }
}

}  // namespace
}  // namespace ostrel::test
