#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/linux/counter_query.h"
#include "platform/linux/drive_table.h"
#include "platform/linux/kernel_files.h"
#include "platform/linux/netlink_addresses.h"
#include "platform/linux/power_supply.h"
#include "platform/linux/proc_memory.h"
#include "platform/linux/proc_stat.h"
#include "platform/linux/sysfs_net.h"
#include "platform/system_info.h"

namespace ostrel {

// The system information of a Linux machine, read from the kernel's files
// below root ("/" for this machine, a fixture tree in tests) and, for the
// IPv4 addresses, from route netlink. Drive roots are "C:/" and so on, as the
// drive table letters the mounts.
class LinuxSystemInfo : public SystemInfo {
public:
    explicit LinuxSystemInfo(std::string root = "/");

    // The netlink dump always shows the machine's own addresses; tests that
    // point root at a fixture tree give the addresses that go with it.
    using AddressSource = std::function<int(std::vector<IpAddressRow>&)>;
    void SetAddressSource(AddressSource source) { addressSource_ = std::move(source); }

    // The drive table behind the drive roots, for the shell's drive names.
    const DriveTable& Drives();

    int QuerySystemTimes(SystemTimes& out) override;
    int LoadCounterLibrary() override { return 1; }
    void UnloadCounterLibrary() override {}
    CounterQueryHandle OpenCounterQuery() override { return counters_.Open(); }
    int ValidateCounterPath(std::string_view path) override { return counters_.Validate(path); }
    CounterHandle AddCounter(CounterQueryHandle query, std::string_view path) override {
        return counters_.Add(query, path);
    }
    int CollectCounterData(CounterQueryHandle query) override { return counters_.Collect(query); }
    int ReadCounterValue(CounterHandle counter, double& value) override {
        return counters_.Read(counter, value);
    }
    void CloseCounterQuery(CounterQueryHandle query) override { counters_.Close(query); }
    int QueryMemoryStatus(MemoryStatus& out) override;
    // statm is read only for the address space.
    int QueryMemoryFigures(MemoryStatus& out, bool addressSpace) override;
    BasicMemoryStatus QueryBasicMemoryStatus() override;
    int QueryPowerStatus(PowerStatus& out) override;
    int QueryIpAddressTable(std::vector<IpAddressRow>& rows) override;
    int QueryInterfaceTable(std::vector<InterfaceRow>& rows) override;
    int64_t QueryUnixTime() override;
    int QueryDriveRoots(DriveRootList& out) override;
    DriveType QueryDriveType(std::string_view root) override;
    int QueryVolumeLabel(std::string_view root, std::string& label) override;
    int QueryDiskFreeSpace(std::string_view root, uint64_t& freeToCaller,
                           uint64_t& total) override;
    int QueryBasicDiskFreeSpace(std::string_view root, DiskGeometry& out) override;
    void SetDriveKeys(const DriveKeyList& keys) override { drives_.SetKeys(keys); }
    void QueryDriveKeys(DriveKeyList& keys) override;
    int QueryUserName(std::string& out) override;
    int QueryComputerName(std::string& out) override;
    LocalTime QueryLocalTime() override;

private:
    const LinuxDrive* DriveOf(std::string_view root);
    int ReadMemory(MemoryStatus& out, bool addressSpace);

    std::string root_;
    uint64_t ticksPerSecond_;
    uint64_t pageSize_;
    ProcStatReader stats_;
    uint64_t highestIowait_ = 0;
    KernelFile meminfo_;
    KernelFile statm_;
    CounterQuery counters_;
    NetlinkAddressReader netlink_;
    InterfaceTableReader interfaces_;
    AddressSource addressSource_;
    PowerSupplyReader power_;
    std::vector<PowerSupply> supplies_;
    DriveTableReader drives_;
};

}  // namespace ostrel
