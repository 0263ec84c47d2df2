#include <benchmark/benchmark.h>

#include "metrics/format_date.h"
#include "metrics/format_number.h"

namespace ostrel {
namespace {

// A memory label with the automatic unit: "1.5G" each frame.
void BM_FormatAutoUnitMemory(benchmark::State& state) {
    double value = 1610612736.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatAutoUnit(AutoUnitScale::Byte, "{#.#}", value));
        value += 1.0;
    }
}
BENCHMARK(BM_FormatAutoUnitMemory);

// A CPU label in a font.
void BM_FormatNumberCpu(benchmark::State& state) {
    double value = 12.34;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatNumber("CPU {#}%", value));
        value += 0.01;
    }
}
BENCHMARK(BM_FormatNumberCpu);

// The default clock label.
void BM_FormatDateDefault(benchmark::State& state) {
    LocalTime time{2008, 2, 4, 14, 9, 5, 3, 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatDate("{yyyy}/{mm}/{dd} {hh24}:{nn}:{ss}", time));
        time.second = static_cast<uint16_t>((time.second + 1) % 60);
    }
}
BENCHMARK(BM_FormatDateDefault);

}  // namespace
}  // namespace ostrel
