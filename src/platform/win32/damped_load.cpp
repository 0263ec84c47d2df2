#include "platform/win32/damped_load.h"

#include <cmath>

namespace ostrel {
namespace {

double Damp(double average, double count, double seconds, double period) {
    const double kept = std::exp(-seconds / period);
    return average * kept + count * (1.0 - kept);
}

}  // namespace

void DampedLoad::Add(double runnable, double secondsSinceLast) {
    if (!started_) {
        load1_ = load5_ = load15_ = runnable;
        started_ = true;
        return;
    }
    // A clock that went back adds the count with no weight.
    const double seconds = secondsSinceLast > 0.0 ? secondsSinceLast : 0.0;
    load1_ = Damp(load1_, runnable, seconds, 60.0);
    load5_ = Damp(load5_, runnable, seconds, 300.0);
    load15_ = Damp(load15_, runnable, seconds, 900.0);
}

}  // namespace ostrel
