/*
 * Turns a label's function and format into the text it shows. MakeLabelText handles fixed text,
 * dates and durations itself and sends the other functions through ReadValue, which picks a reader
 * by function code and gets back a LabelValue tagged with its kind. FormatValue then uses that tag
 * to decide whether a unit applies. A missing value travels as Shown::Nothing and ends as a return
 * of 0, so the readers need no error path of their own. The store is only read here.
 */
#include "render/label_content.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/utf8_text.h"
#include "metrics/format_date.h"
#include "metrics/format_number.h"
#include "metrics/format_text.h"
#include "render/extra_label_values.h"
#include "render/label_value.h"
#include "skin/skin.h"

namespace ostrel {
namespace {

// The lowest byte comes first: 0x0100A8C0 gives 192.168.0.1. The longest result, 15 characters,
// and its terminator just fill the 16 bytes.
std::string DottedQuad(uint32_t address) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%u.%u.%u.%u", address & 0xFFu, (address >> 8) & 0xFFu,
                  (address >> 16) & 0xFFu, address >> 24);
    return buffer;
}

// Selector -1 reads the overall history, 0 and up a single processor's. A selector outside the
// counters leaves `value` at -1, which shows nothing just like a stored negative.
LabelValue CpuValue(const MetricStore& store, int selector) {
    double value = -1.0;
    if (selector == -1) {
        value = store.cpuHistory[store.cpuHistoryIndex];
    } else if (selector >= 0 && selector < ProcessorCounterCount) {
        const ProcessorCounter& counter = store.processorCounters[selector];
        value = counter.history[counter.historyIndex];
    }
    return value < 0 ? LabelValue{} : Number(Shown::PlainNumber, value);
}

LabelValue MemoryValue(FunctionCode function, const MetricStore& store) {
    // One index serves the physical, pagefile and virtual histories, so the three must be written
    // in step.
    const int32_t i = store.memoryHistoryIndex;
    switch (function) {
        case FunctionCode::MemoryUsed:
            return Number(Shown::ByteAmount, store.physicalTotal - store.physicalAvail);
        case FunctionCode::MemoryFree:
            return Number(Shown::ByteAmount, store.physicalAvail);
        case FunctionCode::MemoryTotal:
            return Number(Shown::ByteAmount, store.physicalTotal);
        case FunctionCode::MemoryUsedPercent:
            return Number(Shown::PlainNumber, store.physicalUsedHistory[i]);
        case FunctionCode::MemoryFreePercent:
            // Derived from the used percentage, so the two labels always complement each other:
            // 37.5 used shows as 62.5 free.
            return Number(Shown::PlainNumber, 100.0 - store.physicalUsedHistory[i]);
        case FunctionCode::PagefileUsed:
            return Number(Shown::ByteAmount, store.pagefileTotal - store.pagefileAvail);
        case FunctionCode::PagefileFree:
            return Number(Shown::ByteAmount, store.pagefileAvail);
        case FunctionCode::PagefileTotal:
            return Number(Shown::ByteAmount, store.pagefileTotal);
        case FunctionCode::PagefileUsedPercent:
            return Number(Shown::PlainNumber, store.pagefileUsedHistory[i]);
        case FunctionCode::PagefileFreePercent:
            return Number(Shown::PlainNumber, 100.0 - store.pagefileUsedHistory[i]);
        case FunctionCode::VirtualUsed:
            return Number(Shown::ByteAmount, store.virtualTotal - store.virtualAvail);
        case FunctionCode::VirtualFree:
            return Number(Shown::ByteAmount, store.virtualAvail);
        case FunctionCode::VirtualTotal:
            return Number(Shown::ByteAmount, store.virtualTotal);
        case FunctionCode::VirtualUsedPercent:
            return Number(Shown::PlainNumber, store.virtualUsedHistory[i]);
        case FunctionCode::VirtualFreePercent:
            return Number(Shown::PlainNumber, 100.0 - store.virtualUsedHistory[i]);
        default:
            return {};
    }
}

LabelValue InterfaceValue(FunctionCode function, const InterfaceSlot& slot, MaxSpeedMode mode) {
    // Under Sync both maximum labels show the larger of the two: with upMax 200 and downMax 900,
    // each gives 900.
    const bool sync = mode == MaxSpeedMode::Sync;
    switch (function) {
        case FunctionCode::InterfaceNo:
            return Number(Shown::PlainNumber, slot.selectedOrdinal);
        case FunctionCode::InterfaceName:
            return Text(slot.description);
        case FunctionCode::IpAddr:
            return Text(DottedQuad(slot.ipAddress));
        case FunctionCode::SubnetMask:
            return Text(DottedQuad(slot.subnetMask));
        case FunctionCode::MacAddr:
            // A slot keyed by the interface's name has no address to show.
            return slot.keyedByName != 0 ? LabelValue{} : Text(slot.macText);
        case FunctionCode::NetSpeed:
            // The marker for an unknown speed has to be caught before the conversion, or it would
            // be shown as a rate.
            if (slot.speed == LinkSpeedUnknown) return {};
            return Number(Shown::BitRate, static_cast<double>(slot.speed));
        case FunctionCode::NetworkUp:
            // The current rate is the history entry at `historyIndex`, which the up and down
            // histories share.
            return Number(Shown::ByteAmount, slot.upHistory[slot.historyIndex]);
        case FunctionCode::NetworkUpMax:
            return Number(Shown::ByteAmount,
                          sync ? std::max(slot.upMax, slot.downMax) : slot.upMax);
        case FunctionCode::NetworkUpTotal:
            return Number(Shown::ByteAmount, static_cast<double>(slot.outOctets));
        case FunctionCode::NetworkDown:
            return Number(Shown::ByteAmount, slot.downHistory[slot.historyIndex]);
        case FunctionCode::NetworkDownMax:
            return Number(Shown::ByteAmount,
                          sync ? std::max(slot.downMax, slot.upMax) : slot.downMax);
        case FunctionCode::NetworkDownTotal:
            return Number(Shown::ByteAmount, static_cast<double>(slot.inOctets));
        default:
            return {};
    }
}

LabelValue DriveValue(FunctionCode function, const DriveSlot& drive) {
    switch (function) {
        case FunctionCode::Drive:
            return Text(drive.letter);
        case FunctionCode::VolumeLabel:
            return Text(drive.volumeLabel);
        case FunctionCode::DiskUsed:
            return Number(Shown::ByteAmount, drive.totalBytes - drive.freeBytes);
        case FunctionCode::DiskFree:
            return Number(Shown::ByteAmount, drive.freeBytes);
        case FunctionCode::DiskTotal:
            return Number(Shown::ByteAmount, drive.totalBytes);
        case FunctionCode::DiskUsedPercent:
            return Number(Shown::PlainNumber, drive.usedPercent);
        case FunctionCode::DiskFreePercent:
            // If usedPercent is not a number, the difference is not one either, so MakeLabelText
            // drops both percentage labels alike.
            return Number(Shown::PlainNumber, 100.0 - drive.usedPercent);
        default:
            return {};
    }
}

// At 80 percent the label shows 80 on battery power or while charging, and nothing when mains
// power is on without the charging flag.
LabelValue BatteryLifeValue(const MetricStore& store) {
    const int32_t percent = store.batteryHistory[store.batteryHistoryIndex];
    const PowerStatus& power = store.powerStatus;
    // Plugged in and not charging means full: nothing worth showing.
    const bool pluggedAndFull =
        power.ACLineStatus == AcLineOnline && (power.BatteryFlag & BatteryFlagCharging) == 0;
    // A negative history entry stands for no reading.
    if (percent < 0 || pluggedAndFull) return {};
    return Number(Shown::PlainNumber, percent);
}

// Reads the value behind the label's function; Shown::Nothing when there is none.
LabelValue ReadValue(const LabelElement& label, const MetricStore& store, MaxSpeedMode mode) {
    const FunctionCode f = label.function;
    // Groups are chosen by numeric range, so the order of the FunctionCode enumerators matters: a
    // memory, interface or drive function must lie between the two ends tested for its group. A
    // code inside a range that its reader does not list shows nothing.
    const int code = static_cast<int>(f);
    if (f == FunctionCode::CpuUsage) return CpuValue(store, label.selector);
    if (code >= static_cast<int>(FunctionCode::MemoryUsed) &&
        code <= static_cast<int>(FunctionCode::VirtualFreePercent)) {
        return MemoryValue(f, store);
    }
    if (code >= static_cast<int>(FunctionCode::InterfaceNo) &&
        code <= static_cast<int>(FunctionCode::NetworkDownTotal)) {
        // The selector is resolved on each call, and a number without a slot comes back as null
        // and shows nothing.
        const InterfaceSlot* slot = FindInterfaceByNumber(store, label.selector);
        return slot != nullptr ? InterfaceValue(f, *slot, mode) : LabelValue{};
    }
    if (code >= static_cast<int>(FunctionCode::Drive) &&
        code <= static_cast<int>(FunctionCode::DiskFreePercent)) {
        const DriveSlot* drive = FindDriveByNumber(store, label.selector);
        return drive != nullptr ? DriveValue(f, *drive) : LabelValue{};
    }
    if (f == FunctionCode::BatteryLife) return BatteryLifeValue(store);
    if (f == FunctionCode::UserName) return Text(store.userName);
    if (f == FunctionCode::ComputerName) return Text(store.computerName);
    // Asked last, so a code within one of the ranges above never gets this far.
    if (ExtraNeedOf(f) != 0) return ReadExtraValue(label, store);
    return {};
}

// A unit applies to byte amounts and bit rates only; plain numbers and text ignore the label's
// unit.
std::string FormatValue(const LabelElement& label, const LabelValue& value) {
    const bool autoUnit = label.unit == UnitCode::Auto;
    switch (value.shown) {
        case Shown::PlainNumber:
            return FormatNumber(label.format, value.number);
        case Shown::ByteAmount:
        case Shown::BitRate:
            // With an automatic unit the formatter picks the unit from the amount, and it has to
            // know whether it is scaling bytes or a rate.
            if (autoUnit) {
                const AutoUnitScale scale =
                    value.shown == Shown::BitRate ? AutoUnitScale::Rate : AutoUnitScale::Byte;
                return FormatAutoUnit(scale, label.format, value.number);
            }
            // A fixed unit divides first: with a divisor of 1024, an amount of 1536 is formatted
            // as 1.5.
            return FormatNumber(label.format, value.number / UnitDivisor(label.unit));
        case Shown::Text:
            return FormatText(label.format, value.text);
        case Shown::Nothing:
            break;
    }
    return {};
}

// The battery estimate as a time of day whose hour runs on past 23. An estimate
// beyond the 16-bit hour field shows the longest time the record can hold
// instead of wrapping to a short one.
LocalTime BatteryTimeRecord(uint32_t seconds) {
    // 65535 hours, 59 minutes and 59 seconds, or 235929599 seconds, which still fits in 32 bits.
    constexpr uint32_t kLongest = UINT16_MAX * 3600u + 3599u;
    seconds = std::min(seconds, kLongest);
    LocalTime t{};
    t.year = 0;
    t.month = 0;
    t.day = 0;
    // 100000 seconds give 27 hours, 46 minutes and 40 seconds. The hour is not reduced to days,
    // and the cast cannot cut it because of the limit above.
    t.hour = static_cast<uint16_t>(seconds / 3600);
    t.minute = static_cast<uint16_t>(seconds / 60 % 60);
    t.second = static_cast<uint16_t>(seconds % 60);
    return t;
}

}  // namespace

// `text` is assigned only at the end, so a return of 0 leaves the caller's string as it was.
int MakeLabelText(const LabelElement& label, const MetricStore& store, MaxSpeedMode maxSpeedMode,
                  std::string& text) {
    std::string made;
    if (label.function == FunctionCode::Text) {
        // For fixed text the format is itself the text, with no value read from the store.
        made = label.format;
    } else if (label.function == FunctionCode::Date) {
        made = FormatDate(label.format, store.localTime);
    } else if (label.function == FunctionCode::BatteryLifeTime) {
        const uint32_t seconds = store.powerStatus.BatteryLifeTime;
        // Tested before BatteryTimeRecord, which would otherwise turn the marker into an ordinary
        // duration.
        if (seconds == BatteryTimeUnknown) return 0;
        made = FormatDate(label.format, BatteryTimeRecord(seconds));
    } else if (label.function == FunctionCode::Uptime) {
        const LoadReading& load = store.extras.load;
        // Written as a negated >= so that a value that is not a number is refused too; a plain < 0
        // would let it through.
        if (!store.extras.hasLoad || !(load.uptimeSeconds >= 0.0)) return 0;
        // Limited before the cast, because converting a double beyond the range of uint32_t is
        // undefined. BatteryTimeRecord then lowers it further, to its own longest time.
        made = FormatDate(label.format, BatteryTimeRecord(static_cast<uint32_t>(
                                            std::min(load.uptimeSeconds, 4294967295.0))));
    } else {
        const LabelValue value = ReadValue(label, store, maxSpeedMode);
        // Histories never written, and percents of a size of 0, are not numbers.
        if (value.shown == Shown::Nothing) return 0;
        // Text values are exempt, as their `number` is not what gets shown. Infinities are refused
        // along with values that are not numbers.
        if (value.shown != Shown::Text && !std::isfinite(value.number)) return 0;
        made = FormatValue(label, value);
    }
    // The limit counts bytes, not characters, so text outside ASCII reaches it with fewer
    // characters.
    text.assign(Utf8Prefix(made, kLabelTextMaxBytes));
    return 1;
}

}  // namespace ostrel
