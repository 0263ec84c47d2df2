// /proc/stat as some kernel, container or emulation layer writes it.
#include <cstdint>

#include "fuzz_input.h"
#include "platform/linux/proc_stat.h"

using namespace ostrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = fuzz::AsText(data, size);
    const uint64_t ticksPerSecond = fuzz::TakeRaw<uint8_t>(text);
    ProcStat stat;
    const int found = ParseProcStat(text, stat);
    fuzz::Require(found == (stat.hasTotal ? 1 : 0));
    for (const CpuLine& line : stat.processors) {
        fuzz::Require(FindProcessor(stat, line.number) != nullptr);
    }
    ToSystemTimes(stat.total, stat.processors.size(), ticksPerSecond);
    // Parsing into a record used before must give the same as a fresh one.
    ProcStat again;
    again.processors.resize(3);
    ParseProcStat(text, again);
    fuzz::Require(again.processors.size() == stat.processors.size());
    return 0;
}
