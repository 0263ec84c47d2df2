/*
 * Spreads one list of sensor readings over the choices a skin shows, each with a current value and
 * a ring of past ones. Choice 0 is picked by temperature and the others by name; not a number
 * stands for a missing value throughout, so gaps stay visible in the histories.
 */
#include "metrics/sensor_sampling.h"

#include <limits>

namespace ostrel {
namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

bool IsTemperature(SensorKind kind) { return kind != SensorKind::Fan; }

// The hottest processor sensor; without any, the hottest temperature at all,
// so a machine whose only sensor is a thermal zone still shows something.
double DefaultTemperature(const std::vector<SensorReading>& readings) {
    double processor = kNoValue;
    double any = kNoValue;
    for (const SensorReading& r : readings) {
        if (!IsTemperature(r.kind)) continue;
        // Written as a negated comparison because every comparison with not a number is false: the
        // first reading then replaces the initial value, where a plain less-than never would.
        if (!(any >= r.value)) any = r.value;
        if (r.kind == SensorKind::ProcessorTemperature && !(processor >= r.value)) {
            processor = r.value;
        }
    }
    // Only not a number differs from itself, so this asks whether a processor sensor was found.
    return processor == processor ? processor : any;
}

void Store(SensorChoice& choice, double value, bool advance) {
    // The index moves before the write; without advance the newest entry is overwritten in place.
    if (advance) choice.historyIndex = (choice.historyIndex + 1) % ExtraHistoryLength;
    choice.value = value;
    choice.history[static_cast<size_t>(choice.historyIndex)] = value;
}

}  // namespace

void TakeSensorReadings(ExtraMetrics& extras, const std::vector<SensorReading>& readings,
                        bool advance) {
    Store(extras.sensors[0], DefaultTemperature(readings), advance);
    extras.firstFan = kNoValue;
    for (const SensorReading& r : readings) {
        if (r.kind == SensorKind::Fan) {
            extras.firstFan = r.value;
            break;
        }
    }
    for (size_t i = 1; i < extras.sensors.size(); ++i) {
        SensorChoice& choice = extras.sensors[i];
        // An unnamed choice is unused, and its history stays as it was.
        if (choice.name.empty()) continue;
        double value = kNoValue;
        for (const SensorReading& r : readings) {
            if (r.name == choice.name) {
                value = r.value;
                break;
            }
        }
        Store(choice, value, advance);
    }
}

void SetSensorChoices(ExtraMetrics& extras, const std::vector<std::string>& names) {
    for (size_t i = 1; i < extras.sensors.size(); ++i) {
        SensorChoice& choice = extras.sensors[i];
        // Choice 1 takes names[0], as choice 0 has no name to look up; names beyond the last
        // choice are dropped.
        choice.name = i - 1 < names.size() ? names[i - 1] : std::string();
        choice.value = kNoValue;
        choice.historyIndex = 0;
        choice.history.fill(kNoValue);
    }
}

}  // namespace ostrel
