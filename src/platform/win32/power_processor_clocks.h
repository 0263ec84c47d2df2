#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace ostrel {

// One processor's record of CallNtPowerInformation(ProcessorInformation).
struct ProcessorPowerRecord {
    uint32_t number;
    uint32_t maxMhz;
    uint32_t currentMhz;
    uint32_t mhzLimit;
    uint32_t maxIdleState;
    uint32_t currentIdleState;
};
static_assert(sizeof(ProcessorPowerRecord) == 24);

// The current clocks in processor order; false, and no clocks, when a record
// has none (leaving it out would give the next processor its number).
bool ClocksFromPowerRecords(std::span<const ProcessorPowerRecord> records, std::vector<double>& mhz);

// The clock each processor runs at as the power manager last set it, needing
// no rights; every processor of every processor group, in the system's order.
class PowerProcessorClocks {
public:
    PowerProcessorClocks();
    int Read(std::vector<double>& mhz);

private:
    std::vector<ProcessorPowerRecord> records_;
};

}  // namespace ostrel
