// One sampling tick with all six samplers, against this machine and against
// the fixture trees. Besides the time per tick it reports the median tick and
// the heap allocations per tick once the buffers have grown (expected: 0).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "metrics/metric_store.h"
#include "metrics/network_interfaces.h"
#include "metrics/performance_counters.h"
#include "platform/linux/linux_system_info.h"
#include "shell/tick_driver.h"

#include "allocation_counter.h"

namespace ostrel {
namespace {

class NoFrames : public TickHooks {
public:
    void ComposeFrame(ComposeMode) override {}
    int UpdateButtonStates() override { return 0; }
};

std::string Fixture(const char* name) {
    std::string file = __FILE__;
    return file.substr(0, file.rfind('/')) + "/../tests/fixtures/" + name;
}

void RunTicks(benchmark::State& state, LinuxSystemInfo& system) {
    auto store = std::make_unique<MetricStore>();
    InitMetricStore(*store);
    for (DriveSlot& drive : store->drives) drive.selected = 1;
    InterfaceTables tables;
    TickState tick;
    tick.RedrawCycle = 0;
    AppSettings settings;
    NoFrames frames;
    InitPerformanceCounters(*store, system);
    const SamplingContext sampling{*store, tables, system};
    // Grow every buffer: one full round of the 4-tick cadence and then some.
    for (int k = 0; k < 8; ++k) OnSamplingTick(tick, settings, 2, sampling, frames);

    std::vector<double> micros;
    micros.reserve(1 << 20);
    long ticks = 0;
    ResetAllocationCount();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        StartCountingAllocations();
        OnSamplingTick(tick, settings, 2, sampling, frames);
        StopCountingAllocations();
        const auto end = std::chrono::steady_clock::now();
        if (micros.size() < micros.capacity()) {
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
        ++ticks;
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros.empty() ? 0.0 : micros[micros.size() / 2];
    state.counters["allocs_per_tick"] = CountedAllocationsPer(ticks);
    ClosePerformanceCounters(*store, system);
}

void BM_SamplingTickThisMachine(benchmark::State& state) {
    LinuxSystemInfo system;
    RunTicks(state, system);
}
BENCHMARK(BM_SamplingTickThisMachine)->Unit(benchmark::kMicrosecond);

void BM_SamplingTickFixture(benchmark::State& state) {
    // This machine's capture; its addresses as the netlink dump gave them.
    LinuxSystemInfo system(Fixture("this-machine"));
    system.SetAddressSource([](std::vector<IpAddressRow>& rows) {
        rows.clear();
        rows.push_back({0x0100007F, 1, 0x000000FF});
        rows.push_back({0x020200C0, 4, 0x00FFFFFF});
        return 1;
    });
    RunTicks(state, system);
}
BENCHMARK(BM_SamplingTickFixture)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostrel
