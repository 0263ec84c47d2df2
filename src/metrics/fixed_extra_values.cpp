/*
 * Writes one already split values-file line into the store's extras, or into an interface slot for
 * an IPv6 address. ApplyFixedExtraValue picks a helper by ExtraNeedOf, and the helper reads the
 * selector, marks its slot as present and parses the value. Sensor lines are different: they
 * gather in FixedExtraState, and FinishFixedExtraValues hands them over together, so it has to run
 * once after the last line. Steps return 1, or 0 with the problem text set, and a failed line is
 * not rolled back.
 */
#include "metrics/fixed_extra_values.h"

#include <charconv>
#include <cstdlib>
#include <vector>

#include "base/skin_text.h"
#include "base/utf8_text.h"
#include "metrics/sensor_sampling.h"

namespace ostrel {
namespace {

using F = FunctionCode;

// Names for sensor lines that carry no selector. FinishFixedExtraValues compares them with the
// names of the choices, so they must differ from real "chip/label" names.
constexpr std::string_view kFixedProcessorSensor = "fixed/processor";
constexpr std::string_view kFixedFan = "fixed/fan";

// Returns 0 so that a caller can set the problem and leave in one statement.
int Fail(const FixedExtraLine& line, std::string& problem, std::string_view why) {
    problem = "line " + std::to_string(line.number) + ": " + std::string(why);
    return 0;
}

// The exact texts "nan" and "-1" mean no value; "-1.0" is read as an ordinary number. The copy is
// needed because strtod wants a terminated string, which a string_view does not promise.
bool ParseNumber(std::string_view text, double& out) {
    const std::string copy(TrimText(text));
    if (copy == "nan" || copy == "-1") {
        out = ExtraNoValue;
        return true;
    }
    char* end = nullptr;
    out = std::strtod(copy.c_str(), &end);
    // On empty text strtod stops where it began, which is also the end, so emptiness needs its own
    // test. The end test refuses trailing text such as "12x".
    return !copy.empty() && end == copy.c_str() + copy.size();
}

// The selector as a number from 1 to `last`, 1 when absent.
int Which(const FixedExtraLine& line, int last, int& n, std::string& problem) {
    n = 1;
    if (!line.given) return 1;
    const std::string_view text = TrimText(line.selector);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole selector must be a number, so "2x" fails. Callers index with n - 1 and rely on
    // this range check.
    if (error != std::errc() || end != text.data() + text.size() || n < 1 || n > last) {
        return Fail(line, problem, "this selector is a number from 1 to " + std::to_string(last));
    }
    return 1;
}

int SetNumber(const FixedExtraLine& line, double& field, std::string& problem) {
    return ParseNumber(line.value, field) ? 1 : Fail(line, problem, "expected one number");
}

// A comma-separated list of numbers, newest first.
int ParseList(const FixedExtraLine& line, std::vector<double>& entries, std::string& problem) {
    entries.clear();
    std::string_view rest = line.value;
    while (true) {
        const size_t comma = rest.find(',');
        double v = 0.0;
        // Without a comma, substr(0, npos) takes the whole rest. An empty item fails to parse, so
        // "1,,2" and an empty value are refused, and a list that succeeds has at least one entry.
        if (!ParseNumber(rest.substr(0, comma), v)) return Fail(line, problem, "expected numbers");
        entries.push_back(v);
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 1);
    }
    // With no more entries than the ring has places, PlaceHistory cannot wrap round and overwrite
    // the newest ones.
    if (entries.size() > static_cast<size_t>(ExtraHistoryLength)) {
        return Fail(line, problem, "a history holds at most 600 entries");
    }
    return 1;
}

// The list into the history, or its one value into every entry.
void PlaceHistory(const std::vector<double>& entries, ExtraHistory& history, int32_t index) {
    if (entries.size() == 1) history.fill(entries[0]);
    for (size_t k = 0; k < entries.size(); ++k) {
        // Steps back from the newest entry at `index`. A remainder in C++ keeps the sign, so the
        // length is added before the second one: index 2 and k 5 give -3, then 597 in a ring of
        // 600. Places beyond a list of several entries keep what they held.
        const int32_t i = ((index - static_cast<int32_t>(k)) % ExtraHistoryLength +
                           ExtraHistoryLength) % ExtraHistoryLength;
        history[static_cast<size_t>(i)] = entries[k];
    }
}

// Keeps the current reading equal to the newest history entry. A list that fails to parse leaves
// both unchanged.
int FillHistory(const FixedExtraLine& line, ExtraHistory& history, int32_t index, double& newest,
                std::string& problem) {
    std::vector<double> entries;
    if (!ParseList(line, entries, problem)) return 0;
    PlaceHistory(entries, history, index);
    newest = entries[0];
    return 1;
}

// Only queues the sensor; the store is not touched until FinishFixedExtraValues.
int ApplySensor(const FixedExtraLine& line, FixedExtraState& state, std::string& problem) {
    const bool fan = line.function == F::FanSpeed;
    FixedSensor sensor;
    SensorReading& reading = sensor.reading;
    reading.kind = fan ? SensorKind::Fan : SensorKind::ProcessorTemperature;
    reading.name = std::string(line.given ? TrimText(line.selector)
                                          : (fan ? kFixedFan : kFixedProcessorSensor));
    // A temperature named by its selector is filed as OtherTemperature, so of the fixed lines just
    // those without a selector count as processor temperatures.
    if (line.given && !fan) reading.kind = SensorKind::OtherTemperature;
    if (!ParseList(line, sensor.history, problem)) return 0;
    reading.value = sensor.history[0];
    state.sensors.push_back(std::move(sensor));
    return 1;
}

int ApplyProcess(const FixedExtraLine& line, ExtraMetrics& e, std::string& problem) {
    int n = 0;
    if (!Which(line, TopProcessCount, n, problem)) return 0;
    const bool byCpu = line.function == F::TopCpuProcess || line.function == F::TopCpuProcessPercent;
    TopProcess& p = (byCpu ? e.topByCpu : e.topByMemory)[static_cast<size_t>(n - 1)];
    int32_t& count = byCpu ? e.topByCpuCount : e.topByMemoryCount;
    // The count covers the places below n too: a lone line for process 3 makes it 3, with the
    // first two entries as they stood.
    if (count < n) count = n;
    switch (line.function) {
        case F::TopCpuProcess:
        case F::TopMemoryProcess:
            p.name = std::string(Utf8Prefix(TrimText(line.value), ProcessNameMaxBytes));
            return 1;
        case F::TopCpuProcessPercent:
            return SetNumber(line, p.cpuPercent, problem);
        case F::TopMemoryProcessUsed:
            return SetNumber(line, p.residentBytes, problem);
        default:
            return SetNumber(line, p.memoryPercent, problem);
    }
}

int ApplyGpu(const FixedExtraLine& line, ExtraMetrics& e, std::string& problem) {
    int n = 0;
    if (!Which(line, GpuSlotCount, n, problem)) return 0;
    GpuSlot& gpu = e.gpus[static_cast<size_t>(n - 1)];
    // The first line for a card clears its reading, so figures without a line show no value.
    // Testing `present` before setting it keeps later lines for the same card from wiping earlier
    // ones.
    if (!gpu.present) gpu.reading = {ExtraNoValue, ExtraNoValue, ExtraNoValue, ExtraNoValue};
    gpu.present = true;
    switch (line.function) {
        case F::GpuUsage:
            return FillHistory(line, gpu.busyHistory, gpu.historyIndex, gpu.reading.busyPercent,
                               problem);
        case F::GpuTemperature:
            return SetNumber(line, gpu.reading.temperature, problem);
        case F::GpuMemoryUsed:
            return SetNumber(line, gpu.reading.memoryUsed, problem);
        case F::GpuMemoryTotal:
            return SetNumber(line, gpu.reading.memoryTotal, problem);
        // The remaining code of this group is worked out from two other figures, so a line giving
        // it is refused instead of ignored.
        default:
            return Fail(line, problem, "GpuMemoryUsed% follows from GpuMemoryUsed and Total");
    }
}

int ApplyWifi(const FixedExtraLine& line, ExtraMetrics& e, std::string& problem) {
    // As with a graphics card, the first Wi-Fi line clears the reading and later ones add to it.
    if (!e.hasWifi) e.wifi = WifiReading{0, {}, ExtraNoValue, ExtraNoValue};
    e.hasWifi = true;
    switch (line.function) {
        case F::WifiName:
            e.wifi.ssid = std::string(TrimText(line.value));
            return 1;
        case F::WifiSignal:
            if (!SetNumber(line, e.wifi.signalDbm, problem)) return 0;
            // One signal in dBm stands for the whole history, which is kept in percent.
            e.wifiSignalHistory.fill(WifiSignalPercent(e.wifi.signalDbm));
            return 1;
        case F::WifiSignalPercent: {
            double newest = 0.0;
            if (!FillHistory(line, e.wifiSignalHistory, e.wifiHistoryIndex, newest, problem)) {
                return 0;
            }
            // Works the dBm figure back from the newest percentage: 60 gives 60 / 2 - 100 = -70.
            // WifiSignal writes the same field, so the later of the two lines decides it.
            e.wifi.signalDbm = newest / 2.0 - 100.0;
            return 1;
        }
        default:
            return SetNumber(line, e.wifi.bitRate, problem);
    }
}

int ApplyDiskRate(const FixedExtraLine& line, ExtraMetrics& e, std::string& problem) {
    int n = 0;
    if (!Which(line, DiskRateSlotCount, n, problem)) return 0;
    // Disk n is the n-th present slot: every slot before it is made present too.
    for (int i = 0; i < n; ++i) {
        DiskRateSlot& slot = e.disks[static_cast<size_t>(i)];
        // A device name already in the slot is kept; otherwise slot 0 becomes "disk1".
        if (slot.device.empty()) slot.device = "disk" + std::to_string(i + 1);
        slot.present = true;
    }
    DiskRateSlot& disk = e.disks[static_cast<size_t>(n - 1)];
    const bool read = line.function == F::DiskReadRate;
    // Reads and writes share one history index, so the newest entries of both lists lie at the
    // same place.
    return FillHistory(line, read ? disk.readHistory : disk.writeHistory, disk.historyIndex,
                       read ? disk.readRate : disk.writeRate, problem);
}

}  // namespace

int ApplyFixedExtraValue(const FixedExtraLine& line, MetricStore& store, FixedExtraState& state,
                         std::string& problem) {
    ExtraMetrics& e = store.extras;
    switch (ExtraNeedOf(line.function)) {
        case kNeedSensors:
            return ApplySensor(line, state, problem);
        case kNeedClocks: {
            if (!line.given) return SetNumber(line, e.clockAverage, problem);
            int n = 0;
            if (!Which(line, 256, n, problem)) return 0;
            // Clocks skipped by the file get no value: CpuClock:4 on an empty list makes four
            // entries, the first three without one. The limit of 256 bounds this growth.
            if (e.clocks.size() < static_cast<size_t>(n)) e.clocks.resize(n, ExtraNoValue);
            return SetNumber(line, e.clocks[static_cast<size_t>(n - 1)], problem);
        }
        case kNeedLoad: {
            e.hasLoad = true;
            LoadReading& l = e.load;
            double v = 0.0;
            if (!SetNumber(line, v, problem)) return 0;
            switch (line.function) {
                case F::LoadAverage1: l.load1 = v; break;
                case F::LoadAverage5: l.load5 = v; break;
                case F::LoadAverage15: l.load15 = v; break;
                case F::Uptime: l.uptimeSeconds = v; break;
                // Converting a negative double to an unsigned integer is undefined, so whatever
                // does not compare above 0 becomes 0. Fractions are dropped.
                case F::ProcessCount: l.processes = v > 0 ? static_cast<uint32_t>(v) : 0; break;
                default: l.threads = v > 0 ? static_cast<uint32_t>(v) : 0; break;
            }
            return 1;
        }
        case kNeedProcesses:
            return ApplyProcess(line, e, problem);
        case kNeedGpus:
            return ApplyGpu(line, e, problem);
        case kNeedWifi:
            return ApplyWifi(line, e, problem);
        case kNeedIpv6: {
            int n = 0;
            if (!Which(line, InterfaceSlotCount, n, problem)) return 0;
            // Interface number n lies in slot n, as for the other interface values.
            InterfaceSlot& slot = store.interfaces[static_cast<size_t>(n - 1)];
            // The address is tied to its interface by ifIndex, so a slot without one takes its own
            // number. Addresses are appended, and several lines for one interface add up.
            if (slot.ifIndex == 0) slot.ifIndex = static_cast<uint32_t>(n);
            e.ipv6.push_back({slot.ifIndex, std::string(TrimText(line.value))});
            return 1;
        }
        case kNeedDisks:
            return ApplyDiskRate(line, e, problem);
        default:
            return Fail(line, problem, "names no value the monitor samples");
    }
}

void FinishFixedExtraValues(const FixedExtraState& state, MetricStore& store) {
    ExtraMetrics& e = store.extras;
    // Without sensor lines the store's sensor choices stay as they are.
    if (state.sensors.empty()) return;
    e.sensorScratch.clear();
    for (const FixedSensor& sensor : state.sensors) e.sensorScratch.push_back(sensor.reading);
    TakeSensorReadings(e, e.sensorScratch, false);
    // Each choice takes the history of the fixed sensor that gave its value.
    for (SensorChoice& choice : e.sensors) {
        const std::vector<double>* history = nullptr;
        for (const FixedSensor& sensor : state.sensors) {
            const bool named = !choice.name.empty() && sensor.reading.name == choice.name;
            // The first choice may also match by value, fans excepted, because it can stand for
            // the hottest sensor without naming it. The comparison is exact, and among equal
            // matches the earliest line wins.
            const bool hottest = &choice == &e.sensors[0] && sensor.reading.value == choice.value &&
                                 sensor.reading.kind != SensorKind::Fan;
            if (named || hottest) {
                history = &sensor.history;
                break;
            }
        }
        if (history != nullptr) {
            PlaceHistory(*history, choice.history, choice.historyIndex);
        } else {
            // A choice that matches no fixed sensor gets a flat history of its own value.
            choice.history.fill(choice.value);
        }
    }
}

}  // namespace ostrel
