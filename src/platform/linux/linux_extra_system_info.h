/*
 * Forwards each query to a reader member, which fills the caller's output and whose status comes
 * back unchanged. Only the GPU query is written out in the .cpp file, as two readers add to one
 * list there. The readers live as long as this object, so whatever they hold between calls goes
 * with it.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/extra_system_info.h"
#include "platform/linux/cpu_clocks.h"
#include "platform/linux/disk_counters.h"
#include "platform/linux/drm_gpus.h"
#include "platform/linux/hwmon_sensors.h"
#include "platform/linux/net_extras.h"
#include "platform/linux/nvml_gpus.h"
#include "platform/linux/proc_load.h"
#include "platform/linux/proc_processes.h"

namespace ostrel {

// Today's readings of a Linux machine, from the kernel's files below root ("/"
// for this machine, a fixture tree in tests).
class LinuxExtraSystemInfo : public ExtraSystemInfo {
public:
    explicit LinuxExtraSystemInfo(std::string root = "/");

    int QuerySensors(std::vector<SensorReading>& out) override { return sensors_.Read(out); }
    int QueryProcessorClocks(std::vector<double>& mhz) override { return clocks_.Read(mhz); }
    int QueryLoad(LoadReading& out) override { return load_.Read(out); }
    int QueryProcesses(std::vector<ProcessReading>& out) override {
        return processes_.Read(out);
    }
    // The cards the kernel reports on, then NVIDIA's.
    int QueryGpus(std::vector<GpuReading>& out) override;
    int QueryWifi(std::vector<WifiReading>& out) override { return net_.ReadWifi(out); }
    int QueryIpv6Addresses(std::vector<Ipv6AddressRow>& out) override {
        return net_.ReadIpv6(out);
    }
    int QueryDiskCounters(std::vector<DiskCounterReading>& out) override {
        return disks_.Read(out);
    }

private:
    // This reader and the six after it get root once, in the constructor; reading another tree
    // takes another object.
    HwmonSensorReader sensors_;
    CpuClockReader clocks_;
    ProcLoadReader load_;
    ProcProcessReader processes_;
    DrmGpuReader gpus_;
    NetExtrasReader net_;
    DiskCountersReader disks_;
    // Gets a library name instead of root, as its cards come from NVIDIA's library and not from
    // files.
    NvmlGpuReader nvidia_;
};

}  // namespace ostrel
