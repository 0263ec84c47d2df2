#pragma once
#include <vector>

#include "platform/extra_system_info.h"

namespace ostrel::test {

// Gives what the test put in it; each query counts its calls, and a result of 0
// makes it report that the system gives nothing of the kind.
class FakeExtraSystemInfo : public ExtraSystemInfo {
public:
    int result = 1;
    int calls = 0;
    std::vector<SensorReading> sensors;
    std::vector<double> clocks;
    LoadReading load;
    std::vector<ProcessReading> processes;
    std::vector<GpuReading> gpus;
    std::vector<WifiReading> wifi;
    std::vector<Ipv6AddressRow> ipv6;
    std::vector<DiskCounterReading> disks;

    int QuerySensors(std::vector<SensorReading>& out) override { return Give(sensors, out); }
    int QueryProcessorClocks(std::vector<double>& out) override { return Give(clocks, out); }
    int QueryLoad(LoadReading& out) override {
        ++calls;
        if (result == 1) out = load;
        return result;
    }
    int QueryProcesses(std::vector<ProcessReading>& out) override { return Give(processes, out); }
    int QueryGpus(std::vector<GpuReading>& out) override { return Give(gpus, out); }
    int QueryWifi(std::vector<WifiReading>& out) override { return Give(wifi, out); }
    int QueryIpv6Addresses(std::vector<Ipv6AddressRow>& out) override { return Give(ipv6, out); }
    int QueryDiskCounters(std::vector<DiskCounterReading>& out) override {
        return Give(disks, out);
    }

private:
    template <typename T>
    int Give(const std::vector<T>& from, std::vector<T>& out) {
        ++calls;
        if (result == 1) out = from;
        return result;
    }
};

}  // namespace ostrel::test
