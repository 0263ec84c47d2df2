// Containers, emulation layers and odd kernels give /proc and /sys files that
// are missing, empty or not what the documents describe. Every sampler must
// then store its no-value marks, and nothing may crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "metrics/battery_status.h"
#include "metrics/cpu_usage.h"
#include "metrics/disk_activity.h"
#include "metrics/drive_space.h"
#include "metrics/memory_usage.h"
#include "metrics/network_interfaces.h"
#include "metrics/performance_counters.h"
#include "platform/linux/linux_system_info.h"
#include "support/fresh_store.h"
#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kEthIndex = 2;

// /proc/stat of two processors after `tick` ticks of a tenth busy.
std::string StatText(int tick) {
    std::string text;
    for (const char* name : {"cpu ", "cpu0", "cpu1"}) {
        const int scale = name[3] == ' ' ? 2 : 1;
        text += std::string(name) + " " + std::to_string(scale * (1000 + 10 * tick)) + " 0 0 " +
                std::to_string(scale * (9000 + 90 * tick)) + " 0 0 0 0 0 0\n";
    }
    return text;
}

struct KernelFile {
    const char* path;
    std::string good;
    std::string garbage;  // text that no reader may take for a value
};

// What the samplers read, with a sound and a broken text for each. Sound texts
// make a machine with two processors, one disk, one Ethernet card and one
// battery.
std::vector<KernelFile> KernelFiles() {
    return {
        {"proc/stat", StatText(0), "cpu  one two three four\ncpu0 -1 -2 -3 -4\n\xff\xfe\n"},
        {"proc/meminfo", "MemTotal: 8000000 kB\nMemAvailable: 2000000 kB\nSwapTotal: 0 kB\n",
         "MemTotal: lots kB\nMemAvailable: 99999999999999999999999 kB\n"},
        {"proc/self/statm", "50000 1000 500 10 0 2000 0\n", "many\n"},
        {"proc/diskstats", "   8       0 sda 100 0 4000 10 50 0 2000 5 0 15 15 0 0 0 0\n",
         "   8 0 sda x y z\n 8\n"},
        {"proc/self/mountinfo", "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n",
         "22 1 8:1 / / rw\n - - -\n\n"},
        {"sys/class/net/eth0/ifindex", "2\n", "two\n"},
        {"sys/class/net/eth0/type", "1\n", "-1\n"},
        {"sys/class/net/eth0/address", "00:1a:2b:3c:4d:5e\n", "00:1a:2b:3c:4d:5e:zz\n"},
        {"sys/class/net/eth0/flags", "0x1003\n", "0xZZ\n"},
        {"sys/class/net/eth0/operstate", "up\n", "\x80\n"},
        {"sys/class/net/eth0/statistics/tx_bytes", "1000\n", "-1000\n"},
        {"sys/class/net/eth0/statistics/rx_bytes", "2000\n", "1e9\n"},
        {"sys/class/power_supply/BAT0/type", "Battery\n", "Battery\x01\n"},
        {"sys/class/power_supply/BAT0/capacity", "80\n", "eighty\n"},
        {"sys/class/power_supply/BAT0/status", "Discharging\n", "Sideways\n"},
        // A battery that says what it is but none of whose figures read.
        {"sys/class/power_supply/BAT1/type", "Battery\n", "Battery\n"},
        {"sys/class/power_supply/BAT1/capacity", "70\n", "-\n"},
        {"sys/class/power_supply/BAT1/energy_now", "5000000\n", "5e6\n"},
        {"sys/class/power_supply/BAT1/energy_full", "10000000\n", "\n\n"},
    };
}

enum class Breakage { None, Missing, Empty, Garbage, Folder };

void MakeTree(const TempDir& dir, Breakage breakage) {
    for (const KernelFile& file : KernelFiles()) {
        switch (breakage) {
            case Breakage::None: dir.write(file.path, file.good); break;
            case Breakage::Missing: break;
            case Breakage::Empty: dir.write(file.path, ""); break;
            case Breakage::Garbage: dir.write(file.path, file.garbage); break;
            case Breakage::Folder: fs::create_directories(dir.file(file.path)); break;
        }
    }
    if (breakage == Breakage::None) {
        fs::create_directories(dir.file("sys/block"));
        fs::create_symlink("../devices/pci0000:00/0000:00:17.0/ata1/host0/block/sda",
                           dir.file("sys/block/sda"));
    }
}

// Nine ticks of every sampler, in the tick's order, the processor times moving
// on where the tree is sound.
void RunTicks(const TempDir& dir, Breakage breakage, MetricStore& store) {
    LinuxSystemInfo system(dir.path());
    // Addresses come from the kernel's netlink, not from the tree: one for the
    // Ethernet card, which only the sound tree can bind.
    system.SetAddressSource([](std::vector<IpAddressRow>& rows) {
        rows = {{0x0101A8C0, kEthIndex, 0x00FFFFFF}};
        return 1;
    });
    InterfaceTables tables;
    ASSERT_EQ(InitPerformanceCounters(store, system), 1);
    for (int32_t tick = 0; tick < 9; ++tick) {
        if (breakage == Breakage::None) dir.write("proc/stat", StatText(tick + 1));
        SampleCpu(store, system, tick);
        SampleMemory(store, system, tick);
        SampleInterfaces(store, tables, system, tick, 1);
        SampleDrives(store, system, tick);
        SampleBattery(store, system, tick);
        SampleDiskActivity(store, system, tick);
    }
    ClosePerformanceCounters(store, system);
}

template <typename History>
bool AnyValue(const History& history) {
    for (const auto value : history) {
        if (HasValue(value)) return true;
    }
    return false;
}

// Each sampler's part of the store, and whether it holds a value.
struct SamplerPart {
    const char* what;
    std::function<bool(const MetricStore&)> holdsValue;
};

std::vector<SamplerPart> SamplerParts() {
    return {
        {"cpu usage", [](const MetricStore& s) { return AnyValue(s.cpuHistory); }},
        {"processor counters",
         [](const MetricStore& s) {
             for (const ProcessorCounter& c : s.processorCounters) {
                 if (AnyValue(c.history)) return true;
             }
             return false;
         }},
        {"physical memory", [](const MetricStore& s) { return AnyValue(s.physicalUsedHistory); }},
        {"page file", [](const MetricStore& s) { return AnyValue(s.pagefileUsedHistory); }},
        {"virtual memory", [](const MetricStore& s) { return AnyValue(s.virtualUsedHistory); }},
        {"battery", [](const MetricStore& s) { return AnyValue(s.batteryHistory); }},
        {"interfaces",
         [](const MetricStore& s) {
             for (const InterfaceSlot& slot : s.interfaces) {
                 if (slot.present || AnyValue(slot.upHistory) || AnyValue(slot.downHistory)) {
                     return true;
                 }
             }
             return false;
         }},
        {"drives",
         [](const MetricStore& s) {
             for (const DriveSlot& slot : s.drives) {
                 if (slot.present) return true;
             }
             return false;
         }},
        {"disk rates",
         [](const MetricStore& s) {
             return HasValue(s.diskBytesPerSec) || HasValue(s.diskReadBytesPerSec) ||
                    HasValue(s.diskWriteBytesPerSec);
         }},
    };
}

TEST(BrokenKernelFiles, EverySamplerStoresItsNoValueMarks) {
    const struct {
        const char* what;
        Breakage breakage;
    } trees[] = {{"sound files", Breakage::None},
                 {"no files", Breakage::Missing},
                 {"empty files", Breakage::Empty},
                 {"garbage in the files", Breakage::Garbage},
                 {"folders where files belong", Breakage::Folder}};
    for (const auto& tree : trees) {
        SCOPED_TRACE(tree.what);
        TempDir dir;
        MakeTree(dir, tree.breakage);
        const auto store = FreshStore();
        RunTicks(dir, tree.breakage, *store);
        for (const SamplerPart& part : SamplerParts()) {
            EXPECT_EQ(part.holdsValue(*store), tree.breakage == Breakage::None) << part.what;
        }
    }
}

}  // namespace
}  // namespace ostrel::test
