/*
 * Turns the readings in the store's extras into the value a label shows, or a default LabelValue
 * where a reading is absent or out of range. ReadExtraValue sorts the label's function code by the
 * group of readings it needs; the group's helper then picks the slot by the label's selector and
 * the field by the code. The store is only read and nothing is kept between calls.
 */
#include "render/extra_label_values.h"

#include <cmath>
#include <cstddef>

namespace ostrel {
namespace {

using F = FunctionCode;

// NaN and infinity become the default value, while a finite 0 passes, so a real reading of zero is
// still shown.
LabelValue Measured(Shown shown, double value) {
    return std::isfinite(value) ? Number(shown, value) : LabelValue{};
}

LabelValue SensorValue(const LabelElement& label, const ExtraMetrics& e) {
    const int choice = label.selector;
    // Choice 0 of a fan label means the first fan found; for any other function it is entry 0 of
    // the sensor table.
    if (label.function == F::FanSpeed && choice == 0) {
        return Measured(Shown::PlainNumber, e.firstFan);
    }
    // Tested while still signed: after the cast below a negative choice would be a huge index.
    if (choice < 0 || choice >= SensorChoiceCount) return {};
    return Measured(Shown::PlainNumber, e.sensors[static_cast<size_t>(choice)].value);
}

// Cpu= as for CpuUsage: absent or Total is the mean of all processors, N the N-th.
LabelValue ClockValue(int selector, const ExtraMetrics& e) {
    if (selector <= 0) return Measured(Shown::PlainNumber, e.clockAverage);
    // Selector 1 reads clocks[0]. With eight clocks, 8 is the last that gives a value and 9 gives
    // none.
    const auto i = static_cast<size_t>(selector - 1);
    return i < e.clocks.size() ? Measured(Shown::PlainNumber, e.clocks[i]) : LabelValue{};
}

LabelValue LoadValue(F f, const ExtraMetrics& e) {
    // The flag covers the whole group, including the two counts below, which are passed on without
    // the finite test.
    if (!e.hasLoad) return {};
    switch (f) {
        case F::LoadAverage1:
            return Measured(Shown::PlainNumber, e.load.load1);
        case F::LoadAverage5:
            return Measured(Shown::PlainNumber, e.load.load5);
        case F::LoadAverage15:
            return Measured(Shown::PlainNumber, e.load.load15);
        case F::ProcessCount:
            return Number(Shown::PlainNumber, e.load.processes);
        case F::ThreadCount:
            return Number(Shown::PlainNumber, e.load.threads);
        default:
            return {};
    }
}

LabelValue ProcessValue(F f, int number, const ExtraMetrics& e) {
    // The two Cpu codes read the list ranked by processor use; every other code that comes here
    // reads the one ranked by memory.
    const bool byCpu = f == F::TopCpuProcess || f == F::TopCpuProcessPercent;
    const int count = byCpu ? e.topByCpuCount : e.topByMemoryCount;
    // Ranks start at 1 and only the first count entries are filled: with a count of 3, rank 3
    // reads index 2 and rank 4 gives nothing.
    if (number < 1 || number > count) return {};
    const TopProcess& p = (byCpu ? e.topByCpu : e.topByMemory)[static_cast<size_t>(number - 1)];
    switch (f) {
        case F::TopCpuProcess:
        case F::TopMemoryProcess:
            return Text(p.name);
        case F::TopCpuProcessPercent:
            return Number(Shown::PlainNumber, p.cpuPercent);
        case F::TopMemoryProcessUsed:
            return Number(Shown::ByteAmount, p.residentBytes);
        case F::TopMemoryProcessPercent:
            return Number(Shown::PlainNumber, p.memoryPercent);
        default:
            return {};
    }
}

LabelValue GpuValue(F f, int number, const ExtraMetrics& e) {
    if (number < 1 || number > GpuSlotCount) return {};
    const GpuSlot& gpu = e.gpus[static_cast<size_t>(number - 1)];
    // A slot number within range may still have no device behind it, so its reading is used only
    // when the slot is marked present.
    if (!gpu.present) return {};
    const GpuReading& r = gpu.reading;
    switch (f) {
        case F::GpuUsage:
            return Measured(Shown::PlainNumber, r.busyPercent);
        case F::GpuTemperature:
            return Measured(Shown::PlainNumber, r.temperature);
        case F::GpuMemoryUsed:
            return Measured(Shown::ByteAmount, r.memoryUsed);
        case F::GpuMemoryTotal:
            return Measured(Shown::ByteAmount, r.memoryTotal);
        case F::GpuMemoryUsedPercent:
            // The test keeps the division from a zero total and also fails for a NaN one. With 2
            // GiB used of 8 GiB the value is 25.
            return r.memoryTotal > 0.0 ? Measured(Shown::PlainNumber,
                                                  r.memoryUsed * 100.0 / r.memoryTotal)
                                       : LabelValue{};
        default:
            return {};
    }
}

LabelValue WifiValue(F f, const ExtraMetrics& e) {
    if (!e.hasWifi) return {};
    switch (f) {
        case F::WifiName:
            return e.wifi.ssid.empty() ? LabelValue{} : Text(e.wifi.ssid);
        case F::WifiSignal:
            return Measured(Shown::PlainNumber, e.wifi.signalDbm);
        case F::WifiSignalPercent:
            // Unqualified, WifiSignalPercent is the function that converts dBm to percent; with
            // F:: it is the function code.
            return Measured(Shown::PlainNumber, WifiSignalPercent(e.wifi.signalDbm));
        case F::WifiBitRate:
            return Measured(Shown::BitRate, e.wifi.bitRate);
        default:
            return {};
    }
}

// The label's number selects an interface, and that interface's ifIndex selects the address. The
// first matching row wins, so the order of the rows decides which of several addresses is shown.
LabelValue Ipv6Value(int number, const MetricStore& store) {
    const InterfaceSlot* slot = FindInterfaceByNumber(store, number);
    if (slot == nullptr) return {};
    for (const Ipv6AddressRow& row : store.extras.ipv6) {
        if (row.ifIndex == slot->ifIndex) return Text(row.text);
    }
    return {};
}

LabelValue DiskRateValue(F f, int number, const ExtraMetrics& e) {
    const DiskRateSlot* disk = FindDiskRateSlot(e, number);
    if (disk == nullptr) return {};
    return Measured(Shown::ByteAmount, f == F::DiskReadRate ? disk->readRate : disk->writeRate);
}

}  // namespace

LabelValue ReadExtraValue(const LabelElement& label, const MetricStore& store) {
    const ExtraMetrics& e = store.extras;
    const F f = label.function;
    // A new code in an existing group also needs its own case in those helpers that switch on the
    // code; otherwise it ends in their default and the label stays blank.
    switch (ExtraNeedOf(f)) {
        case kNeedSensors:
            return SensorValue(label, e);
        case kNeedClocks:
            return ClockValue(label.selector, e);
        case kNeedLoad:
            return LoadValue(f, e);
        case kNeedProcesses:
            return ProcessValue(f, label.selector, e);
        case kNeedGpus:
            return GpuValue(f, label.selector, e);
        case kNeedWifi:
            return WifiValue(f, e);
        case kNeedIpv6:
            return Ipv6Value(label.selector, store);
        case kNeedDisks:
            return DiskRateValue(f, label.selector, e);
        default:
            return {};
    }
}

}  // namespace ostrel
