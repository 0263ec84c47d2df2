#pragma once
#include <vector>

#include "platform/win32/pdh_counters.h"

namespace ostrel {

// Each processor's clock from "\Processor Information(*)\Processor Frequency"
// (the rated clock in MHz) and "% Processor Performance" (the share of it the
// processor ran at over the last interval, past 100 when boosting), paired by
// instance ("group,number"), in group and number order; the "_Total"
// instances are no processor. False, and no clocks, when none pairs.
bool ClocksFromPerformance(const std::vector<PdhInstanceValue>& frequency,
                           const std::vector<PdhInstanceValue>& performance,
                           std::vector<double>& mhz);

// The clocks as the system's own task manager computes them, which follow
// boost and throttling; the power manager's figure stays at the rated clock on
// many processors. None until the second reading (the share needs two), and
// none on systems without the counters.
class PdhProcessorClocks {
public:
    int Read(std::vector<double>& mhz);

private:
    PdhCounters pdh_;
    bool tried_ = false;
    CounterQueryHandle query_ = 0;
    CounterHandle frequency_ = 0;
    CounterHandle performance_ = 0;
    std::vector<PdhInstanceValue> frequencyValues_;
    std::vector<PdhInstanceValue> performanceValues_;
};

}  // namespace ostrel
