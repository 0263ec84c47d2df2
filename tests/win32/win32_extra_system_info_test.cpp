#include "platform/win32/win32_extra_system_info.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cmath>

#include "metrics/extra_sampling.h"
#include "platform/win32/win32_system_info.h"
#include "support/fresh_store.h"

namespace ostrel::test {
namespace {

// What the readers make of Wine's answers: only what must hold on any system.

TEST(Win32ExtraSystemInfo, LoadCountsAndUptimeAgreeWithTheSystem) {
    Win32ExtraSystemInfo info;
    LoadReading load;
    const double before = static_cast<double>(GetTickCount64()) / 1000.0;
    ASSERT_EQ(info.QueryLoad(load), 1);
    const double after = static_cast<double>(GetTickCount64()) / 1000.0;
    EXPECT_GE(load.uptimeSeconds, before);
    EXPECT_LE(load.uptimeSeconds, after);
    EXPECT_GE(load.processes, 1u);
    EXPECT_GE(load.threads, load.processes);
    for (double average : {load.load1, load.load5, load.load15}) {
        EXPECT_TRUE(std::isfinite(average));
        EXPECT_GE(average, 0.0);
        EXPECT_LE(average, load.threads);
    }

    // The process list of the same moment holds as many processes.
    std::vector<ProcessReading> processes;
    ASSERT_EQ(info.QueryProcesses(processes), 1);
    EXPECT_EQ(processes.size(), load.processes);
    const auto self = static_cast<int32_t>(GetCurrentProcessId());
    EXPECT_TRUE(std::any_of(processes.begin(), processes.end(),
                            [&](const ProcessReading& p) { return p.pid == self; }));
}

// The process times and the processor times are in one unit: a process that
// keeps one processor busy between two readings ranks among the first, with a
// share of at most one processor's worth. (Other tests may run at the same
// time under the same Wine server and rank above it.)
TEST(Win32ExtraSystemInfo, ABusyProcessRanksWithItsShareOfTheProcessors) {
    Win32ExtraSystemInfo extra;
    Win32SystemInfo system;
    auto store = FreshStore();
    store->extras.needs = kNeedProcesses;
    MemoryStatus memory;
    ASSERT_EQ(system.QueryMemoryStatus(memory), 1);
    store->physicalTotal = static_cast<double>(memory.totalPhys);
    SampleExtras(*store, &extra, system, 0);
    EXPECT_EQ(store->extras.topByCpuCount, 0);  // one reading gives no shares yet
    ASSERT_GT(store->extras.topByMemoryCount, 0);

    const ULONGLONG until = GetTickCount64() + 500;
    volatile uint64_t spin = 0;
    while (GetTickCount64() < until) spin = spin + 1;
    SampleExtras(*store, &extra, system, 4);
    const ExtraMetrics& e = store->extras;
    ASSERT_GT(e.topByCpuCount, 0);
    const auto end = e.topByCpu.begin() + e.topByCpuCount;
    const auto self = std::find_if(e.topByCpu.begin(), end, [](const TopProcess& p) {
        return p.name == "ostrel_win32_tests.exe" && p.cpuPercent > 0.0;
    });
    ASSERT_NE(self, end);
    const double oneProcessor = 100.0 / GetActiveProcessorCount(ALL_PROCESSOR_GROUPS);
    EXPECT_LE(self->cpuPercent, oneProcessor * 1.2);
    EXPECT_GT(self->memoryPercent, 0.0);
    for (auto p = e.topByCpu.begin(); p != end; ++p) EXPECT_LE(p->cpuPercent, 100.0);
}

TEST(Win32ExtraSystemInfo, NoSensorsAndOtherwiseWhatTheSystemGives) {
    Win32ExtraSystemInfo info;
    std::vector<SensorReading> sensors{{"left", SensorKind::Fan, 1.0}};
    EXPECT_EQ(info.QuerySensors(sensors), 0);
    EXPECT_TRUE(sensors.empty());

    std::vector<double> mhz;
    if (info.QueryProcessorClocks(mhz) == 1) {
        EXPECT_EQ(mhz.size(), GetActiveProcessorCount(ALL_PROCESSOR_GROUPS));
        for (double m : mhz) EXPECT_GT(m, 0.0);
    } else {
        EXPECT_TRUE(mhz.empty());
    }

    // Wine has no WLAN service and no GPU or disk counters; a system that
    // has them gives figures in their ranges.
    std::vector<WifiReading> wifi;
    if (info.QueryWifi(wifi) == 1) {
        for (const WifiReading& w : wifi) {
            EXPECT_TRUE(std::isnan(w.signalDbm) || w.signalDbm < 0.0);
        }
    } else {
        EXPECT_TRUE(wifi.empty());
    }
    std::vector<GpuReading> gpus;
    ASSERT_EQ(info.QueryGpus(gpus) == 1, !gpus.empty());
    for (const GpuReading& g : gpus) {
        EXPECT_TRUE(std::isnan(g.busyPercent) || (g.busyPercent >= 0.0 && g.busyPercent <= 100.0));
    }
    std::vector<DiskCounterReading> disks;
    ASSERT_EQ(info.QueryDiskCounters(disks) == 1, !disks.empty());

    std::vector<Ipv6AddressRow> addresses{{3, "stale"}};
    ASSERT_EQ(info.QueryIpv6Addresses(addresses), 1);
    for (const Ipv6AddressRow& a : addresses) {
        EXPECT_NE(a.ifIndex, 0u);
        EXPECT_NE(a.text.find(':'), std::string::npos);
        EXPECT_NE(a.text.rfind("fe80", 0), 0u);
    }
}

}  // namespace
}  // namespace ostrel::test
