#include "metrics/cpu_usage.h"

#include <cmath>
#include <limits>

#include "metrics/sampling_cadence.h"

namespace ostrel {

namespace {

// Truncation toward zero that stays defined for any double: a counter that
// runs backwards gives a huge negative value, which must still read as
// "no value" rather than overflow the integer.
int32_t TruncateToInt32(double value) {
    if (std::isnan(value)) return -1;
    constexpr double lowest = std::numeric_limits<int32_t>::min();
    constexpr double highest = std::numeric_limits<int32_t>::max();
    if (value <= lowest) return std::numeric_limits<int32_t>::min();
    if (value >= highest) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

}  // namespace

int32_t ReadCpuUsage(CpuTimeRing& ring, SystemInfo& system) {
    SystemTimes times;
    if (system.QuerySystemTimes(times) != 1 || times.processorCount == 0) return -1;
    const int32_t p = ring.position;
    int32_t usage = 0;
    if (ring.idle[p] != 0) {
        const uint64_t idle = times.idleTime - ring.idle[p];
        const uint64_t elapsed = times.currentTime - ring.time[p];
        if (elapsed == 0) {
            usage = -1;
        } else {
            const double share = static_cast<double>(idle) / static_cast<double>(elapsed);
            usage = TruncateToInt32(100.0 - share * 100.0 / times.processorCount);
        }
    }
    ring.idle[p] = times.idleTime;
    ring.time[p] = times.currentTime;
    ring.position = (p + 1) % 4;
    return usage;
}

void SampleCpu(MetricStore& store, SystemInfo& system, int32_t tick) {
    if (IsEveryFourthTick(tick)) store.cpuHistoryIndex = NextHistoryIndex(store.cpuHistoryIndex);
    store.cpuHistory[store.cpuHistoryIndex] = ReadCpuUsage(store.cpuTimeRing, system);
}

}  // namespace ostrel
