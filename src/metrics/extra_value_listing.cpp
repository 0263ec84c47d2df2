/*
 * Writes the current extra readings as text, one name=value line each, with comment lines after a
 * semicolon. ListExtraValues goes through the groups, and the Lines object appends to the one
 * string that is returned. Absent values are mostly left to Lines, which drops numbers that are
 * not finite and texts that are empty, so the listing functions need not test each reading. The
 * store is only read, so the text shows what the last sampling left there.
 */
#include "metrics/extra_value_listing.h"

#include <charconv>
#include <cmath>

#include "metrics/function_code.h"

namespace ostrel {
namespace {

using F = FunctionCode;

class Lines {
public:
    // Holds a reference, so the string must outlive this object.
    explicit Lines(std::string& out) : out_(out) {}
    void Comment(const std::string& text) { out_ += "; " + text + "\n"; }
    // Selector "2" with 42.5 gives the function's name followed by :2=42.5; an empty selector
    // leaves out the colon and number.
    void Number(F function, const std::string& selector, double value) {
        if (!std::isfinite(value)) return;
        Name(function, selector);
        // With no format given, to_chars writes the shortest text that reads back as the same
        // double, whatever the locale; 64 bytes are ample for it.
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        out_.append(buffer, end);
        out_ += "\n";
    }
    void Text(F function, const std::string& selector, const std::string& value) {
        if (value.empty()) return;
        Name(function, selector);
        out_ += value + "\n";
    }

private:
    void Name(F function, const std::string& selector) {
        out_ += FunctionName(function);
        if (!selector.empty()) out_ += ":" + selector;
        out_ += "=";
    }
    std::string& out_;
};

void ListSensors(const ExtraMetrics& e, Lines& lines) {
    lines.Comment("the hottest processor sensor");
    lines.Number(F::Temperature, "", e.sensors[0].value);
    // Takes the whole last sensor list, so sensors that no choice names are listed too.
    for (const SensorReading& r : e.sensorScratch) {
        lines.Number(r.kind == SensorKind::Fan ? F::FanSpeed : F::Temperature, r.name, r.value);
    }
}

void ListProcesses(const ExtraMetrics& e, Lines& lines) {
    // Ranks count from 1 in the text and from 0 in the arrays.
    for (int32_t i = 0; i < e.topByCpuCount; ++i) {
        const std::string n = std::to_string(i + 1);
        lines.Text(F::TopCpuProcess, n, e.topByCpu[static_cast<size_t>(i)].name);
        lines.Number(F::TopCpuProcessPercent, n, e.topByCpu[static_cast<size_t>(i)].cpuPercent);
    }
    for (int32_t i = 0; i < e.topByMemoryCount; ++i) {
        const std::string n = std::to_string(i + 1);
        const TopProcess& p = e.topByMemory[static_cast<size_t>(i)];
        lines.Text(F::TopMemoryProcess, n, p.name);
        lines.Number(F::TopMemoryProcessUsed, n, p.residentBytes);
        lines.Number(F::TopMemoryProcessPercent, n, p.memoryPercent);
    }
}

void ListDevices(const MetricStore& store, Lines& lines) {
    const ExtraMetrics& e = store.extras;
    for (size_t i = 0; i < e.gpus.size(); ++i) {
        if (!e.gpus[i].present) continue;
        const std::string n = std::to_string(i + 1);
        const GpuReading& r = e.gpus[i].reading;
        lines.Number(F::GpuUsage, n, r.busyPercent);
        lines.Number(F::GpuTemperature, n, r.temperature);
        lines.Number(F::GpuMemoryUsed, n, r.memoryUsed);
        lines.Number(F::GpuMemoryTotal, n, r.memoryTotal);
    }
    if (e.hasWifi) {
        lines.Text(F::WifiName, "", e.wifi.ssid);
        lines.Number(F::WifiSignal, "", e.wifi.signalDbm);
        lines.Number(F::WifiBitRate, "", e.wifi.bitRate);
    }
    // A number without an interface is passed over, and one interface may give several lines, one
    // for each of its addresses.
    for (int32_t n = 1; n <= InterfaceSlotCount; ++n) {
        const InterfaceSlot* slot = FindInterfaceByNumber(store, n);
        if (slot == nullptr) continue;
        for (const Ipv6AddressRow& row : e.ipv6) {
            if (row.ifIndex == slot->ifIndex) lines.Text(F::Ipv6Addr, std::to_string(n), row.text);
        }
    }
    for (int n = 1; n <= DiskRateSlotCount; ++n) {
        const DiskRateSlot* disk = FindDiskRateSlot(e, n);
        // Present disks are numbered without gaps, so the first missing number ends the list.
        if (disk == nullptr) break;
        lines.Comment("disk " + std::to_string(n) + " is " + disk->device);
        lines.Number(F::DiskReadRate, std::to_string(n), disk->readRate);
        lines.Number(F::DiskWriteRate, std::to_string(n), disk->writeRate);
    }
}

}  // namespace

std::string ListExtraValues(const MetricStore& store) {
    std::string out;
    Lines lines(out);
    const ExtraMetrics& e = store.extras;
    // The test keeps the sensor comment out of the listing when the skin shows no sensors; the
    // other groups write nothing when they are empty.
    if (e.needs & kNeedSensors) ListSensors(e, lines);
    lines.Number(F::CpuClock, "", e.clockAverage);
    for (size_t i = 0; i < e.clocks.size(); ++i) {
        lines.Number(F::CpuClock, std::to_string(i + 1), e.clocks[i]);
    }
    if (e.hasLoad) {
        lines.Number(F::LoadAverage1, "", e.load.load1);
        lines.Number(F::LoadAverage5, "", e.load.load5);
        lines.Number(F::LoadAverage15, "", e.load.load15);
        lines.Number(F::Uptime, "", e.load.uptimeSeconds);
        lines.Number(F::ProcessCount, "", e.load.processes);
        lines.Number(F::ThreadCount, "", e.load.threads);
    }
    ListProcesses(e, lines);
    ListDevices(store, lines);
    return out;
}

}  // namespace ostrel
