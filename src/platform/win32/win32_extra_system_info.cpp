#include "platform/win32/win32_extra_system_info.h"

#include <windows.h>

#include "platform/win32/unicast_ipv6.h"

namespace ostrel {

int Win32ExtraSystemInfo::QuerySensors(std::vector<SensorReading>& out) {
    out.clear();
    return 0;
}

int Win32ExtraSystemInfo::QueryProcessorClocks(std::vector<double>& mhz) {
    return countedClocks_.Read(mhz) == 1 ? 1 : powerClocks_.Read(mhz);
}

bool Win32ExtraSystemInfo::FreshProcessList() {
    const uint64_t now = GetTickCount64();
    if (!listValid_ || now - listReadMs_ >= kListReuseMs) {
        listValid_ = processList_.Read() == 1;
        listReadMs_ = now;
    }
    return listValid_;
}

int Win32ExtraSystemInfo::QueryLoad(LoadReading& out) {
    if (!FreshProcessList()) return 0;
    const ProcessListCounts& counts = processList_.counts();
    const uint64_t now = GetTickCount64();
    load_.Add(counts.runnable, static_cast<double>(now - loadMs_) / 1000.0);
    loadMs_ = now;
    out.load1 = load_.load1();
    out.load5 = load_.load5();
    out.load15 = load_.load15();
    // Time since boot, sleep and hibernation included, as Linux counts it.
    out.uptimeSeconds = static_cast<double>(now) / 1000.0;
    out.processes = counts.processes;
    out.threads = counts.threads;
    return 1;
}

int Win32ExtraSystemInfo::QueryProcesses(std::vector<ProcessReading>& out) {
    if (!FreshProcessList()) {
        out.clear();
        return 0;
    }
    out = processList_.processes();
    return 1;
}

int Win32ExtraSystemInfo::QueryIpv6Addresses(std::vector<Ipv6AddressRow>& out) {
    return ReadGlobalIpv6Addresses(out);
}

}  // namespace ostrel
