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
#include "support/posix/child_process.h"
#include "support/fresh_store.h"
#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

namespace fs = std::filesystem;

constexpr int kPoolSize = 30;  // more than there are interface slots
constexpr int kMinuteOfTicks = TicksPerMinute;

size_t OpenDescriptors() {
    return static_cast<size_t>(std::distance(fs::directory_iterator("/proc/self/fd"),
                                             fs::directory_iterator()));
}

// A repeatable sequence of subsets of a pool: it starts full, and every tick
// about a quarter of the members come or go.
class Churn {
public:
    explicit Churn(int poolSize) : member_(poolSize, true) {}
    std::vector<int> Next() {
        std::vector<int> chosen;
        for (size_t i = 0; i < member_.size(); ++i) {
            state_ = state_ * 1103515245u + 12345u;
            if (((state_ >> 16) & 3) == 0) member_[i] = !member_[i];
            if (member_[i]) chosen.push_back(static_cast<int>(i));
        }
        return chosen;
    }

private:
    std::vector<bool> member_;
    uint32_t state_ = 7;
};

std::string MacOf(int i) {
    char text[32];
    std::snprintf(text, sizeof text, "02:00:00:00:01:%02x", i);
    return text;
}

// Network devices as the kernel shows them: each in its folder of the device
// tree with a link to it in /sys/class/net. A device that comes back is a new
// device with a new interface index, as a dongle plugged in again is.
class InterfaceTree {
public:
    explicit InterfaceTree(const TempDir& dir) : dir_(dir), ifIndex_(kPoolSize, 0) {
        fs::create_directories(dir.file("sys/class/net"));
    }

    void Show(const std::vector<int>& members) {
        std::vector<bool> wanted(kPoolSize, false);
        for (int i : members) wanted[i] = true;
        for (int i = 0; i < kPoolSize; ++i) {
            if (ifIndex_[i] != 0 && !wanted[i]) Remove(i);
            if (ifIndex_[i] == 0 && wanted[i]) Add(i);
        }
    }
    uint32_t IfIndexOf(int i) const { return ifIndex_[i]; }
    std::vector<IpAddressRow> Addresses() const {
        std::vector<IpAddressRow> rows;
        for (int i = 0; i < kPoolSize; ++i) {
            if (ifIndex_[i] != 0) rows.push_back({0x0100000Au + (uint32_t(i) << 16), ifIndex_[i], 0xFFFF});
        }
        return rows;
    }

private:
    static std::string Name(int i) { return "veth" + std::to_string(i); }
    fs::path Device(int i) const { return dir_.file("sys/devices/virtual/net/" + Name(i)); }
    fs::path Link(int i) const { return dir_.file("sys/class/net/" + Name(i)); }

    void Add(int i) {
        ifIndex_[i] = nextIfIndex_++;
        const fs::path folder = Device(i);
        fs::create_directories(folder / "statistics");
        const auto put = [&folder](const char* name, const std::string& text) {
            std::ofstream(folder / name) << text << '\n';
        };
        put("ifindex", std::to_string(ifIndex_[i]));
        put("type", "1");
        put("address", MacOf(i));
        put("flags", "0x1003");
        put("operstate", "up");
        put("statistics/tx_bytes", std::to_string(1000 * i));
        put("statistics/rx_bytes", std::to_string(2000 * i));
        fs::create_directory_symlink("../../devices/virtual/net/" + Name(i), Link(i));
    }
    void Remove(int i) {
        fs::remove(Link(i));
        fs::remove_all(Device(i));
        ifIndex_[i] = 0;
    }

    const TempDir& dir_;
    std::vector<uint32_t> ifIndex_;  // 0 while the device is not there
    uint32_t nextIfIndex_ = 10;
};

TEST(ChangingDevices, InterfaceSlotsFollowTheInterfacesEveryTick) {
    TempDir dir;
    InterfaceTree tree(dir);
    LinuxSystemInfo system(dir.path());
    system.SetAddressSource([&tree](std::vector<IpAddressRow>& rows) {
        rows = tree.Addresses();
        return 1;
    });
    const auto store = FreshStore();
    InterfaceTables tables;
    Churn churn(kPoolSize);
    // With no device there the reader holds only the folder open.
    ASSERT_EQ(SampleInterfaces(*store, tables, system, 0, 2), 1);
    const size_t descriptors = OpenDescriptors();
    for (int32_t tick = 1; tick <= kMinuteOfTicks; ++tick) {
        const std::vector<int> present = churn.Next();
        tree.Show(present);
        ASSERT_EQ(SampleInterfaces(*store, tables, system, tick % TickWrap, 2), 1);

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
            EXPECT_EQ(slot.ifIndex, tree.IfIndexOf(i)) << slot.macText;
            EXPECT_EQ(slot.description, "veth" + std::to_string(i));
        }
        ASSERT_EQ(found, expected) << "tick " << tick;
    }
    // Once every device is gone again, nothing of theirs is held: the tables
    // keep at most the rows of the largest tick, and no descriptor stays open.
    tree.Show({});
    ASSERT_EQ(SampleInterfaces(*store, tables, system, 1, 2), 1);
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
    Churn churn(kMountPoints);
    std::vector<bool> mounted(kMountPoints, false);
    // The reader keeps the mount table open to be told of changes.
    size_t descriptors = 0;
    out.ran = 1;
    for (int32_t tick = 0; tick < kMinuteOfTicks; ++tick) {
        std::vector<bool> wanted(kMountPoints, false);
        for (int i : churn.Next()) wanted[i] = true;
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
