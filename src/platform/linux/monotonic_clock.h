#pragma once
#include <time.h>

namespace ostrel {

// Seconds on the clock that never jumps, for rates and for the age of a reading.
inline double MonotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace ostrel
