// The sampling tick of a skin that shows today's readings, as the Sensors skin
// does: sensors, clocks, load, the top processes and the graphics cards, read
// once a second (every 4th tick) on top of the traditional samplers. Reports the
// median tick, the mean (which carries the reading tick's cost), and the reading
// tick alone; and the process ranking by itself over this machine's processes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "metrics/extra_sampling.h"
#include "metrics/metric_store.h"
#include "metrics/performance_counters.h"
#include "metrics/process_sampling.h"
#include "platform/linux/linux_extra_system_info.h"
#include "platform/linux/linux_system_info.h"
#include "shell/tick_driver.h"

namespace ostrel {
namespace {

constexpr uint32_t kSensorsSkinNeeds =
    kNeedSensors | kNeedClocks | kNeedLoad | kNeedProcesses | kNeedGpus;

class NoFrames : public TickHooks {
public:
    void ComposeFrame(ComposeMode) override {}
    int UpdateButtonStates() override { return 0; }
};

void BM_SamplingTickSensorsSkin(benchmark::State& state) {
    LinuxSystemInfo system;
    LinuxExtraSystemInfo extra;
    auto store = std::make_unique<MetricStore>();
    InitMetricStore(*store);
    store->extras.needs = kSensorsSkinNeeds;
    InterfaceTables tables;
    TickState tick;
    tick.RedrawCycle = 0;
    AppSettings settings;
    NoFrames frames;
    InitPerformanceCounters(*store, system);
    const SamplingContext sampling{*store, tables, system, kAllSamplers, &extra};
    for (int k = 0; k < 8; ++k) OnSamplingTick(tick, settings, 1, sampling, frames);

    std::vector<double> all;
    std::vector<double> reading;
    all.reserve(1 << 20);
    reading.reserve(1 << 18);
    for (auto _ : state) {
        const bool reads = tick.TickCounter % 4 == 0;
        const auto start = std::chrono::steady_clock::now();
        OnSamplingTick(tick, settings, 1, sampling, frames);
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count();
        if (all.size() < all.capacity()) all.push_back(us);
        if (reads && reading.size() < reading.capacity()) reading.push_back(us);
    }
    std::sort(all.begin(), all.end());
    std::sort(reading.begin(), reading.end());
    state.counters["median_us"] = all.empty() ? 0.0 : all[all.size() / 2];
    state.counters["reading_tick_median_us"] = reading.empty() ? 0.0 : reading[reading.size() / 2];
    ClosePerformanceCounters(*store, system);
}
BENCHMARK(BM_SamplingTickSensorsSkin)->Unit(benchmark::kMicrosecond);

// Listing /proc and ranking every process, once per second in the monitor.
void BM_TopProcesses(benchmark::State& state) {
    LinuxExtraSystemInfo extra;
    auto store = std::make_unique<MetricStore>();
    InitMetricStore(*store);
    uint64_t now = 1;
    for (auto _ : state) {
        extra.QueryProcesses(store->extras.processScratch);
        TakeProcessReadings(store->extras, store->extras.processScratch, now += 10000000, 2,
                            16.0 * 1024 * 1024 * 1024);
    }
    state.counters["processes"] = static_cast<double>(store->extras.processScratch.size());
}
BENCHMARK(BM_TopProcesses)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostrel
