/*
 * Reads the processors' current clocks from the power manager into a buffer sized once in the
 * constructor, then converts the records to a list of MHz values. A failed call, or a zero clock
 * in one record, makes the whole reading fail.
 */
#include "platform/win32/power_processor_clocks.h"

#include <windows.h>

#include <powrprof.h>

namespace ostrel {

bool ClocksFromPowerRecords(std::span<const ProcessorPowerRecord> records, std::vector<double>& mhz) {
    mhz.clear();
    for (const ProcessorPowerRecord& r : records) {
        if (r.currentMhz == 0) {
            mhz.clear();
            return false;
        }
        mhz.push_back(static_cast<double>(r.currentMhz));
    }
    return !mhz.empty();
}

PowerProcessorClocks::PowerProcessorClocks() {
    // The power manager answers for every processor of every group at once.
    records_.resize(GetActiveProcessorCount(ALL_PROCESSOR_GROUPS));
}

int PowerProcessorClocks::Read(std::vector<double>& mhz) {
    mhz.clear();
    if (records_.empty()) return 0;
    const auto length = static_cast<ULONG>(records_.size() * sizeof(ProcessorPowerRecord));
    // The result is an NTSTATUS, where 0 means success; the buffer must have room for a record per
    // processor.
    if (CallNtPowerInformation(ProcessorInformation, nullptr, 0, records_.data(), length) != 0) {
        return 0;
    }
    return ClocksFromPowerRecords(records_, mhz) ? 1 : 0;
}

}  // namespace ostrel
