/*
 * Writes the store's current values as text lines, one per value, with comment lines ahead of each
 * interface and drive. Small functions each list one group through a shared writer that appends to
 * a single string, so the order of the calls is the order of the lines. Histories are rings, and
 * only the entry at the current index is written.
 */
#include "metrics/value_listing.h"

#include <charconv>
#include <cstdio>

#include "metrics/extra_value_listing.h"
#include "metrics/function_code.h"

namespace ostrel {
namespace {

using F = FunctionCode;

// Appends lines to a string owned by the caller, which must outlive it. Values are written as
// given, without escaping, so a line break inside one would split its line.
class Listing {
public:
    static constexpr int kNoSelector = -1;

    explicit Listing(std::string& out) : out_(out) {}

    void Comment(const std::string& text) { out_ += "; " + text + "\n"; }
    void Text(F function, int selector, const std::string& value) {
        Name(function, selector);
        out_ += value + "\n";
    }
    void Number(F function, int selector, double value) {
        Name(function, selector);
        // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
        // Large round values may come out in exponent form: 100000 becomes 1e+05.
        char buffer[64];
        // The shortest text that reads back as the same double.
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        out_.append(buffer, end);
        out_ += "\n";
    }
    // For integers, and for names that have no function code, which is why the name comes as text.
    void Whole(std::string_view name, int64_t value) {
        out_ += std::string(name) + "=" + std::to_string(value) + "\n";
    }

private:
    void Name(F function, int selector) {
        out_ += FunctionName(function);
        // Selector 3 gives "Name:3=", no selector gives "Name=".
        if (selector != kNoSelector) out_.append(":").append(std::to_string(selector));
        out_ += "=";
    }
    std::string& out_;
};

// The first part of the address is in the lowest byte: 0x0100A8C0 gives 192.168.0.1. The longest
// result, 15 characters and the terminator, just fills the buffer.
std::string DottedQuad(uint32_t address) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%u.%u.%u.%u", address & 0xFFu, (address >> 8) & 0xFFu,
                  (address >> 16) & 0xFFu, address >> 24);
    return buffer;
}

std::string DateText(const LocalTime& t) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04u-%02u-%02u %02u:%02u:%02u", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return buffer;
}

void ListProcessors(const MetricStore& store, Listing& list) {
    // The whole system has a history of its own and is listed without a selector, apart from the
    // numbered counters below.
    list.Number(F::CpuUsage, Listing::kNoSelector, store.cpuHistory[store.cpuHistoryIndex]);
    for (int k = 0; k < ProcessorCounterCount; ++k) {
        const ProcessorCounter& counter = store.processorCounters[k];
        // An entry without a handle has no counter behind it. Skipping it leaves a gap in the
        // numbers, as the selector is the entry's index.
        if (counter.counter == 0) continue;
        list.Number(F::CpuUsage, k, counter.history[counter.historyIndex]);
    }
}

void ListMemory(const MetricStore& s, Listing& list) {
    // One index serves all three usage histories, so their newest entries come from the same
    // position.
    const int32_t i = s.memoryHistoryIndex;
    const int none = Listing::kNoSelector;
    list.Number(F::MemoryTotal, none, s.physicalTotal);
    list.Number(F::MemoryFree, none, s.physicalAvail);
    list.Number(F::MemoryUsedPercent, none, s.physicalUsedHistory[i]);
    list.Number(F::PagefileTotal, none, s.pagefileTotal);
    list.Number(F::PagefileFree, none, s.pagefileAvail);
    list.Number(F::PagefileUsedPercent, none, s.pagefileUsedHistory[i]);
    list.Number(F::VirtualTotal, none, s.virtualTotal);
    list.Number(F::VirtualFree, none, s.virtualAvail);
    list.Number(F::VirtualUsedPercent, none, s.virtualUsedHistory[i]);
}

void ListInterface(const InterfaceSlot& slot, Listing& list) {
    const int n = slot.number;
    list.Comment("interface " + std::to_string(n) + ": " + slot.description +
                 (slot.keyedByName ? " (no hardware address)" : ""));
    list.Text(F::InterfaceName, n, slot.description);
    list.Number(F::InterfaceNo, n, slot.selectedOrdinal);
    list.Text(F::IpAddr, n, DottedQuad(slot.ipAddress));
    list.Text(F::SubnetMask, n, DottedQuad(slot.subnetMask));
    // A slot keyed by name holds no hardware address in this field, so the value is left empty.
    list.Text(F::MacAddr, n, slot.keyedByName ? std::string() : slot.macText);
    // The marker for an unknown speed is written as -1 instead of its raw number.
    list.Text(F::NetSpeed, n,
              slot.speed == LinkSpeedUnknown ? std::string("-1") : std::to_string(slot.speed));
    list.Number(F::NetworkStatus, n, slot.operStatus);
    list.Number(F::NetworkUp, n, slot.upHistory[slot.historyIndex]);
    list.Number(F::NetworkDown, n, slot.downHistory[slot.historyIndex]);
    list.Number(F::NetworkUpMax, n, slot.upMax);
    list.Number(F::NetworkDownMax, n, slot.downMax);
    // Written as whole numbers: a double holds them exactly only up to 2^53, and Number might
    // switch to exponent form.
    list.Text(F::NetworkUpTotal, n, std::to_string(slot.outOctets));
    list.Text(F::NetworkDownTotal, n, std::to_string(slot.inOctets));
}

void ListDrive(const DriveSlot& drive, const std::string& note, Listing& list) {
    const int n = drive.number;
    list.Comment("drive " + std::to_string(n) + " is " + drive.letter + ":" +
                 (note.empty() ? "" : " " + note));
    list.Text(F::Drive, n, drive.letter);
    list.Text(F::VolumeLabel, n, drive.volumeLabel);
    list.Number(F::DiskTotal, n, drive.totalBytes);
    list.Number(F::DiskFree, n, drive.freeBytes);
    list.Number(F::DiskUsedPercent, n, drive.usedPercent);
}

}  // namespace

std::string ListValues(const MetricStore& store, int32_t tickCounter,
                       const std::function<std::string(char letter)>& driveNote) {
    std::string out;
    // The writer keeps a reference to the string, so text added to it directly further down
    // follows the lines written so far.
    Listing list(out);
    const int none = Listing::kNoSelector;
    list.Text(F::Date, none, DateText(store.localTime));
    list.Whole("TickCounter", tickCounter);
    list.Text(F::UserName, none, store.userName);
    list.Text(F::ComputerName, none, store.computerName);
    ListProcessors(store, list);
    ListMemory(store, list);
    list.Number(F::BatteryLife, none, store.batteryHistory[store.batteryHistoryIndex]);
    // Goes through Whole, so the remaining time stays a plain integer and never takes exponent
    // form.
    list.Whole(FunctionName(F::BatteryLifeTime), store.powerStatus.BatteryLifeTime);
    list.Whole("ACLineStatus", store.powerStatus.ACLineStatus);
    list.Whole("BatteryFlag", store.powerStatus.BatteryFlag);
    list.Number(F::DiskAccess, none, store.diskBytesPerSec);
    list.Number(F::DiskReadAccess, none, store.diskReadBytesPerSec);
    list.Number(F::DiskWriteAccess, none, store.diskWriteBytesPerSec);
    for (int32_t n = 1; n <= InterfaceSlotCount; ++n) {
        // Walks the numbers rather than the slots, so the lines come in ascending number whatever
        // slot holds each interface; a number nobody has is passed over.
        if (const InterfaceSlot* slot = FindInterfaceByNumber(store, n)) ListInterface(*slot, list);
    }
    for (int32_t n = 1; n <= DriveSlotCount; ++n) {
        const DriveSlot* drive = FindDriveByNumber(store, n);
        if (drive == nullptr) continue;
        // Calling an empty function object would throw, so it is tested first. A drive without a
        // letter is passed on as a null character, since an empty string has no first letter to
        // give.
        ListDrive(*drive, driveNote ? driveNote(drive->letter.empty() ? '\0' : drive->letter[0]) : "",
                  list);
    }
    out += ListExtraValues(store);
    return out;
}

}  // namespace ostrel
