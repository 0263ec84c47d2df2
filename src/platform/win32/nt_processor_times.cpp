#include "platform/win32/nt_processor_times.h"

#include <windows.h>

#include <vector>

extern "C" NTSYSAPI LONG NTAPI NtQuerySystemInformation(ULONG informationClass, PVOID information,
                                                        ULONG length, PULONG returnLength);

namespace ostrel {

SystemTimes SumProcessorTimes(std::span<const NtProcessorPerformance> processors) {
    SystemTimes times;
    if (processors.empty()) return times;
    uint64_t idle = 0;
    uint64_t elapsed = 0;
    for (const NtProcessorPerformance& p : processors) {
        idle += static_cast<uint64_t>(p.idleTime);
        elapsed += static_cast<uint64_t>(p.kernelTime) + static_cast<uint64_t>(p.userTime);
    }
    times.processorCount = static_cast<uint32_t>(processors.size());
    times.idleTime = idle;
    times.currentTime = elapsed / processors.size();
    return times;
}

int QueryNtProcessorTimes(SystemTimes& out) {
    NtBasicInformation basic{};
    if (NtQuerySystemInformation(NtBasicInformationClass, &basic, sizeof basic, nullptr) != 0 ||
        basic.numberOfProcessors <= 0) {
        return 0;
    }
    std::vector<NtProcessorPerformance> processors(static_cast<std::size_t>(basic.numberOfProcessors));
    const auto length = static_cast<ULONG>(processors.size() * sizeof(NtProcessorPerformance));
    ULONG returned = 0;
    if (NtQuerySystemInformation(NtProcessorPerformanceClass, processors.data(), length,
                                 &returned) != 0) {
        return 0;
    }
    processors.resize(returned / sizeof(NtProcessorPerformance));
    out = SumProcessorTimes(processors);
    return out.processorCount > 0 ? 1 : 0;
}

}  // namespace ostrel
