#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "metrics/function_code.h"
#include "metrics/metric_store.h"

namespace ostrel {

// One "Name[:selector]=value" line of a values file that names one of today's
// readings. The selector is a number (CpuClock, Top*Process*, Gpu*, DiskReadRate,
// DiskWriteRate, Ipv6Addr: which one, 1 when absent) or, for Temperature and
// FanSpeed, a sensor's "chip/label" name (absent: the hottest processor sensor,
// or the first fan).
struct FixedExtraLine {
    FunctionCode function = FunctionCode::Text;
    bool given = false;
    std::string_view selector;
    std::string_view value;
    int number = 0;  // the line's number, for the problem text
};

// Sensor lines wait until every line is read, then become one reading.
struct FixedSensor {
    SensorReading reading;
    std::vector<double> history;  // newest first
};
struct FixedExtraState {
    std::vector<FixedSensor> sensors;
};

// Puts the line's value into the store's extras; 1, or 0 with `problem` saying
// why. Uptime is in seconds, WifiSignal in dBm, histories take comma-separated
// lists newest first as the other histories do.
int ApplyFixedExtraValue(const FixedExtraLine& line, MetricStore& store, FixedExtraState& state,
                         std::string& problem);

// After every line: the fixed sensors are taken as one reading, into the
// choices the skin asked for, each with its history.
void FinishFixedExtraValues(const FixedExtraState& state, MetricStore& store);

}  // namespace ostrel
