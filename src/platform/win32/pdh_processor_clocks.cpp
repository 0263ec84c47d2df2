/*
 * Computes each processor's effective clock in MHz by scaling its frequency value with its
 * performance percentage. PdhProcessorClocks::Read sets up the query once, collects one sample and
 * reads both arrays; ClocksFromPerformance joins them by instance name, sorts them and keeps only
 * the clocks. A processor without a usable pair is left out, so a position in the result need not
 * equal the processor's number.
 */
#include "platform/win32/pdh_processor_clocks.h"

#include <algorithm>
#include <cstdio>

namespace ostrel {
namespace {

struct Clock {
    int group;
    int number;
    double mhz;
};

bool ParseProcessor(const std::string& name, int& group, int& number) {
    char end = 0;
    // The %c catches trailing text: "0,3" converts two items and passes, "0,3x" converts three and
    // "0,_Total" only one, so both are refused.
    return std::sscanf(name.c_str(), "%d,%d%c", &group, &number, &end) == 2 && group >= 0 &&
           number >= 0;
}

}  // namespace

bool ClocksFromPerformance(const std::vector<PdhInstanceValue>& frequency,
                           const std::vector<PdhInstanceValue>& performance,
                           std::vector<double>& mhz) {
    mhz.clear();
    std::vector<Clock> clocks;
    for (const PdhInstanceValue& f : frequency) {
        int group = 0;
        int number = 0;
        if (!ParseProcessor(f.name, group, number) || !(f.value > 0.0)) continue;
        const auto p = std::find_if(performance.begin(), performance.end(),
                                    [&](const PdhInstanceValue& v) { return v.name == f.name; });
        if (p == performance.end() || !(p->value > 0.0)) continue;
        // The performance value is a percentage: 2400 MHz at 125 percent gives 3000 MHz.
        clocks.push_back({group, number, f.value * p->value / 100.0});
    }
    std::sort(clocks.begin(), clocks.end(), [](const Clock& a, const Clock& b) {
        return a.group != b.group ? a.group < b.group : a.number < b.number;
    });
    for (const Clock& c : clocks) mhz.push_back(c.mhz);
    return !mhz.empty();
}

int PdhProcessorClocks::Read(std::vector<double>& mhz) {
    mhz.clear();
    if (!tried_) {
        tried_ = true;
        query_ = pdh_.Open();
        frequency_ = pdh_.Add(query_, "\\Processor Information(*)\\Processor Frequency");
        performance_ = pdh_.Add(query_, "\\Processor Information(*)\\% Processor Performance");
        if (frequency_ == 0 || performance_ == 0) {
            pdh_.Close(query_);
            // A query_ of 0 marks the failed set-up. The test below checks it first, so a counter
            // handle left from the closed query is not used.
            query_ = 0;
        }
    }
    if (query_ == 0 || pdh_.Collect(query_) != 1 ||
        pdh_.ReadArray(frequency_, frequencyValues_) != 1 ||
        pdh_.ReadArray(performance_, performanceValues_) != 1) {
        return 0;
    }
    return ClocksFromPerformance(frequencyValues_, performanceValues_, mhz) ? 1 : 0;
}

}  // namespace ostrel
