// Network interfaces and mounts come and go while the monitor runs for weeks:
// docker bridges, VPN tunnels, USB sticks. The slots must follow what is
// there on every tick, and nothing may pile up.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "metrics/drive_space.h"
#include "metrics/network_interfaces.h"
#include "metrics/sampling_cadence.h"
#include "platform/linux/linux_system_info.h"
#include "support/child_process.h"
#include "support/fresh_store.h"
#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

namespace fs = std::filesystem;

constexpr int kPoolSize = 26;     // more than there are interface slots
constexpr int kMinuteOfTicks = TicksPerMinute;

size_t OpenDescriptors() {
    return static_cast<size_t>(std::distance(fs::directory_iterator("/proc/self/fd"),
                                             fs::directory_iterator()));
}

// A repeatable sequence of subsets of the pool, a different one every tick.
class Churn {
public:
    std::vector<int> Next(int poolSize, int most) {
        std::vector<int> chosen;
        for (int i = 0; i < poolSize && static_cast<int>(chosen.size()) < most; ++i) {
            state_ = state_ * 1103515245u + 12345u;
            if ((state_ >> 16) & 1) chosen.push_back(i);
        }
        return chosen;
    }

private:
    uint32_t state_ = 7;
};

std::string MacOf(int i) {
    char text[32];
    std::snprintf(text, sizeof text, "02:00:00:00:01:%02x", i);
    return text;
}

uint32_t IfIndexOf(int i) { return 10 + static_cast<uint32_t>(i); }

// Every interface of the pool has its folder in the device tree; the entries
// of /sys/class/net are links into it, as on a real machine.
void MakeInterfacePool(const TempDir& dir) {
    for (int i = 0; i < kPoolSize; ++i) {
        const fs::path folder = dir.file("sys/devices/virtual/net/veth" + std::to_string(i));
        fs::create_directories(folder / "statistics");
        const auto put = [&folder](const char* name, const std::string& text) {
            std::ofstream(folder / name) << text << '\n';
        };
        put("ifindex", std::to_string(IfIndexOf(i)));
        put("type", "1");
        put("address", MacOf(i));
        put("flags", "0x1003");
        put("operstate", "up");
        put("statistics/tx_bytes", std::to_string(1000 * i));
        put("statistics/rx_bytes", std::to_string(2000 * i));
    }
}

// The next tick's /sys/class/net is made aside and swapped in whole, as the
// interfaces of a real machine change between two listings.
void SwapInInterfaces(const TempDir& dir, const std::vector<int>& present) {
    const fs::path next = dir.file("sys/class/net.next");
    fs::create_directories(next);
    for (int i : present) {
        const std::string name = "veth" + std::to_string(i);
        fs::create_directory_symlink("../../devices/virtual/net/" + name, next / name);
    }
    fs::remove_all(dir.file("sys/class/net"));
    fs::rename(next, dir.file("sys/class/net"));
}

TEST(ChangingDevices, InterfaceSlotsFollowTheInterfacesEveryTick) {
    TempDir dir;
    MakeInterfacePool(dir);
    std::vector<int> present;
    LinuxSystemInfo system(dir.path());
    system.SetAddressSource([&present](std::vector<IpAddressRow>& rows) {
        rows.clear();
        for (int i : present) rows.push_back({0x0100000Au + (uint32_t(i) << 16), IfIndexOf(i), 0xFFFF});
        return 1;
    });
    const auto store = FreshStore();
    InterfaceTables tables;
    Churn churn;
    const size_t descriptors = OpenDescriptors();
    for (int32_t tick = 0; tick < kMinuteOfTicks; ++tick) {
        present = churn.Next(kPoolSize, kPoolSize);
        SwapInInterfaces(dir, present);
        ASSERT_EQ(SampleInterfaces(*store, tables, system, tick, 2), 1);

        // Of the interfaces there, the first 20 in address order find a slot.
        std::set<std::string> expected;
        for (size_t k = 0; k < present.size() && k < InterfaceSlotCount; ++k) {
            expected.insert(MacOf(present[k]));
        }
        std::set<std::string> found;
        for (const InterfaceSlot& slot : store->interfaces) {
            if (!slot.present) continue;
            EXPECT_TRUE(found.insert(slot.macText).second) << "two slots for " << slot.macText;
            const int i = std::stoi(slot.macText.substr(15), nullptr, 16);
            EXPECT_EQ(slot.ifIndex, IfIndexOf(i)) << slot.macText;
            EXPECT_EQ(slot.description, "veth" + std::to_string(i));
        }
        ASSERT_EQ(found, expected) << "tick " << tick;
    }
    // The tables keep at most the rows of the largest tick; descriptors and
    // the store's fixed slots are all that is held.
    EXPECT_LE(tables.interfaces.capacity(), 2u * kPoolSize);
    EXPECT_LE(tables.addresses.capacity(), 2u * kPoolSize);
    EXPECT_EQ(OpenDescriptors(), descriptors);
}

// What the child saw over a minute of mounts coming and going.
struct MountChurnResult {
    int ran = 0;
    char reason[160] = {};
    int ticks = 0;             // ticks whose drive table matched the mounts
    int slotTicks = 0;         // ticks whose present slots matched the fixed drives
    long descriptorGrowth = 0;
};

constexpr int kMountPoints = 6;

void ChurnMounts(const std::string& folder, MountChurnResult& out) {
    std::string reason;
    if (!EnterPrivateMountNamespace(reason)) {
        std::snprintf(out.reason, sizeof out.reason, "%s", reason.c_str());
        return;
    }
    std::vector<std::string> points;
    for (int i = 0; i < kMountPoints; ++i) {
        points.push_back(folder + "/m" + std::to_string(i));
        fs::create_directories(points.back());
    }
    LinuxSystemInfo system("/");
    const auto store = FreshStore();
    Churn churn;
    std::vector<bool> mounted(kMountPoints, false);
    // The reader keeps the mount table open to be told of changes.
    size_t descriptors = 0;
    out.ran = 1;
    for (int32_t tick = 0; tick < kMinuteOfTicks; ++tick) {
        std::vector<bool> wanted(kMountPoints, false);
        for (int i : churn.Next(kMountPoints, kMountPoints)) wanted[i] = true;
        for (int i = 0; i < kMountPoints; ++i) {
            if (mounted[i] && !wanted[i]) umount(points[i].c_str());
            if (!mounted[i] && wanted[i]) mount("tmpfs", points[i].c_str(), "tmpfs", 0, "size=16k");
            mounted[i] = wanted[i];
        }
        if (SampleDrives(*store, system, tick) != 1) return;

        std::set<std::string> ramDisks;
        std::set<char> fixed;
        for (const LinuxDrive& drive : system.Drives().drives) {
            if (drive.type == DriveType::RamDisk && drive.mountPoint.starts_with(folder)) {
                ramDisks.insert(drive.mountPoint);
            }
            if (drive.type == DriveType::Fixed) fixed.insert(drive.letter);
        }
        std::set<std::string> expected;
        for (int i = 0; i < kMountPoints; ++i) {
            if (mounted[i]) expected.insert(points[i]);
        }
        out.ticks += ramDisks == expected;
        std::set<char> presentSlots;
        for (const DriveSlot& slot : store->drives) {
            if (slot.present) presentSlots.insert(slot.letter[0]);
        }
        out.slotTicks += presentSlots == fixed;
        if (tick == 0) descriptors = OpenDescriptors();
    }
    for (int i = 0; i < kMountPoints; ++i) {
        if (mounted[i]) umount(points[i].c_str());
    }
    out.descriptorGrowth = static_cast<long>(OpenDescriptors()) - static_cast<long>(descriptors);
}

TEST(ChangingDevices, DriveSlotsFollowTheMountsEveryTick) {
    TempDir dir;
    MountChurnResult result;
    ASSERT_TRUE(RunInChild(result, [&](MountChurnResult& r) { ChurnMounts(dir.path(), r); }));
    if (!result.ran) GTEST_SKIP() << "cannot make a mount namespace here: " << result.reason;
    EXPECT_EQ(result.ticks, kMinuteOfTicks);
    EXPECT_EQ(result.slotTicks, kMinuteOfTicks);
    EXPECT_EQ(result.descriptorGrowth, 0);
}

}  // namespace
}  // namespace ostrel::test
