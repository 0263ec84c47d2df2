#pragma once

namespace ostrel {

// Counts the heap allocations of the whole process, those of the C library,
// the C++ library and Qt included, while counting is on. Linking this unit
// replaces malloc, calloc and realloc for the program, so only the benchmarks
// that report allocations link it.
void ResetAllocationCount();
void StartCountingAllocations();
void StopCountingAllocations();

// The allocations counted since the last reset, per run of the measured code;
// 0 when it never ran.
double CountedAllocationsPer(long runs);

}  // namespace ostrel
