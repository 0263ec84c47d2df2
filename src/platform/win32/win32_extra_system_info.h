#pragma once
#include <cstdint>
#include <vector>

#include "platform/extra_system_info.h"
#include "platform/win32/damped_load.h"
#include "platform/win32/nt_process_list.h"
#include "platform/win32/pdh_disk_counters.h"
#include "platform/win32/pdh_gpu_counters.h"
#include "platform/win32/pdh_processor_clocks.h"
#include "platform/win32/power_processor_clocks.h"
#include "platform/win32/wlan_client.h"

namespace ostrel {

// Today's readings of a Windows machine, each from what Windows gives without
// administrator rights. Windows has no user-mode interface to temperature or
// fan sensors: there are none.
class Win32ExtraSystemInfo : public ExtraSystemInfo {
public:
    int QuerySensors(std::vector<SensorReading>& out) override;
    // The performance counters' clocks, else the power manager's.
    int QueryProcessorClocks(std::vector<double>& mhz) override;
    // Uptime, process and thread counts, and the damped count of threads that
    // run or wait to run as the load average.
    int QueryLoad(LoadReading& out) override;
    int QueryProcesses(std::vector<ProcessReading>& out) override;
    int QueryGpus(std::vector<GpuReading>& out) override { return gpus_.Read(out); }
    int QueryWifi(std::vector<WifiReading>& out) override { return wlan_.Read(out); }
    int QueryIpv6Addresses(std::vector<Ipv6AddressRow>& out) override;
    int QueryDiskCounters(std::vector<DiskCounterReading>& out) override {
        return disks_.Read(out);
    }

private:
    // The load and the processes come from the same list, which the sampler
    // asks for twice in a row: a list younger than this is read once.
    static constexpr uint64_t kListReuseMs = 100;
    bool FreshProcessList();

    NtProcessList processList_;
    bool listValid_ = false;
    uint64_t listReadMs_ = 0;
    DampedLoad load_;
    uint64_t loadMs_ = 0;
    PdhProcessorClocks countedClocks_;
    PowerProcessorClocks powerClocks_;
    PdhGpuCounters gpus_;
    WlanClient wlan_;
    PdhDiskCounters disks_;
};

}  // namespace ostrel
