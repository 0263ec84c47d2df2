/*
 * Reads a text of Name=value lines and writes the values into the metric store and the tick
 * counter. ApplyFixedValues first parses the whole text into Line records, so a malformed name or
 * selector is reported before the store changes. It then sorts the records by phase, settles the
 * drive letters and applies the lines one by one, ending with FinishFixedExtraValues for the
 * sensors gathered on the way. The first failure stops the run with a problem text; lines applied
 * before it stay in the store.
 */
#include "metrics/fixed_values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "metrics/fixed_extra_values.h"
#include "metrics/local_time_text.h"
#include "metrics/performance_counters.h"
#include "metrics/sampling_cadence.h"
#include "base/utf8_text.h"
#include "base/ascii_case.h"
#include "metrics/function_code.h"
#include "base/skin_text.h"

namespace ostrel {
namespace {

using F = FunctionCode;

// Names that ReadName matches itself, before it looks up function codes. None means that the
// line's function decides.
enum class Extra { None, ACLineStatus, BatteryFlag, TickCounter };
// How the text after the colon is read. Extra passes it on unread, since sensor names and numbers
// follow the rules of ApplyFixedExtraValue.
enum class SelectorKind { None, Cpu, Interface, Disk, Extra };

// Drive number 1 is C unless a Drive line says otherwise.
constexpr int kFirstDefaultDriveLetter = 'C' - 'A';

// The string views point into the text given to ApplyFixedValues, so a Line must not outlive that
// call.
struct Line {
    int number = 0;
    F function = F::Text;
    Extra extra = Extra::None;
    // For the processor -1 means no selector and 0 means Total. Interfaces and drives count from
    // 1, which is also the number taken when none is given.
    int selector = 0;
    bool selectorGiven = false;
    std::string_view selectorText;  // for today's readings, read by their own rules
    std::string_view value;
    int phase = 0;
};

// Shared by the lines while they are applied: references to the caller's store and counter, plus
// what has to be remembered between lines.
struct Context {
    MetricStore& store;
    int32_t& tickCounter;
    FixedExtraState extras{};
    // Indexed directly by drive number from 1, hence the one extra place; index 0 stays unused.
    std::array<char, DriveSlotCount + 1> driveLetters{};  // by drive number, 0 when unset
};

int Fail(std::string& problem, int line, std::string_view why) {
    problem = "line " + std::to_string(line) + ": " + std::string(why);
    return 0;
}

// The whole trimmed text must be a number, with a point for decimals whatever the locale and no
// leading plus sign. For "12x" the result is false although `out` has already been written.
bool ParseDouble(std::string_view text, double& out) {
    text = TrimText(text);
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// Both bounds are inclusive. Overflow, a fraction such as "3.5" and trailing text are refused.
// `out` may hold a rejected number, so callers parse into a local variable and copy it on success.
bool ParseInteger(std::string_view text, int64_t low, int64_t high, int64_t& out) {
    text = TrimText(text);
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

// Returns at least one item, even for an empty list. "5," gives "5" and an empty item, which the
// number parsers then refuse.
std::vector<std::string_view> SplitList(std::string_view list) {
    std::vector<std::string_view> items;
    size_t start = 0;
    while (true) {
        const size_t comma = list.find(',', start);
        items.push_back(list.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) return items;
        start = comma + 1;
    }
}

// A whole-number history (-1 for no value) or a double one; `free` stores
// 100 minus each value, as the used percent behind a free percent.
template <typename Ring>
int FillHistory(Ring& ring, int32_t index, const Line& line, bool free, std::string& problem) {
    using T = typename Ring::value_type;
    const std::vector<std::string_view> items = SplitList(line.value);
    if (items.size() > static_cast<size_t>(HistoryLength)) {
        return Fail(problem, line.number, "a history holds at most 600 entries");
    }
    // Values are collected before the ring is touched, so a bad item in the middle of a list
    // leaves the history as it was.
    std::vector<T> entries;
    for (std::string_view item : items) {
        // Whole-number rings take the first branch, where `free` has no effect.
        if constexpr (std::is_integral_v<T>) {
            int64_t v = 0;
            if (!ParseInteger(item, -1, INT32_MAX, v)) {
                return Fail(problem, line.number, "expected whole numbers of -1 or more");
            }
            entries.push_back(static_cast<T>(v));
        } else {
            double v = 0;
            if (!ParseDouble(item, v)) return Fail(problem, line.number, "expected numbers");
            // With `free`, a line saying 30 percent free is stored as 70 percent used.
            entries.push_back(free ? 100.0 - v : v);
        }
    }
    // A single value fills the whole ring and so draws a flat history. With several, entry k goes
    // k steps back from the newest place, and places beyond the list keep their contents.
    if (entries.size() == 1) {
        ring.fill(entries[0]);
    } else {
        for (size_t k = 0; k < entries.size(); ++k) {
            ring[OlderHistoryIndex(index, static_cast<int32_t>(k))] = entries[k];
        }
    }
    return 1;
}

int SetNumber(const Line& line, double& field, std::string& problem) {
    if (!ParseDouble(line.value, field)) return Fail(problem, line.number, "expected one number");
    return 1;
}

// The range is checked in 64 bits before the cast, so `low` and `high` must themselves fit the
// field's type.
template <typename T>
int SetInteger(const Line& line, int64_t low, int64_t high, T& field, std::string& problem) {
    int64_t v = 0;
    if (!ParseInteger(line.value, low, high, v)) {
        return Fail(problem, line.number,
                    "expected a whole number from " + std::to_string(low) + " to " +
                        std::to_string(high));
    }
    field = static_cast<T>(v);
    return 1;
}

// Bit/s, or -1 for a link whose speed is not known.
int SetLinkSpeed(const Line& line, uint64_t& field, std::string& problem) {
    int64_t v = 0;
    if (!ParseInteger(line.value, -1, INT64_MAX, v)) {
        return Fail(problem, line.number, "expected a speed in bit/s, or -1 for none");
    }
    // The lower bound lets just one negative number through, -1.
    field = v < 0 ? LinkSpeedUnknown : static_cast<uint64_t>(v);
    return 1;
}

void SetText(const Line& line, size_t maxBytes, std::string& field) {
    // Trimming comes before cutting, so surrounding blanks do not use up the byte limit.
    field = std::string(Utf8Prefix(TrimText(line.value), maxBytes));
}

// "a.b.c.d" with the first octet in the lowest byte.
int SetAddress(const Line& line, uint32_t& field, std::string& problem) {
    const std::vector<std::string_view> parts = [&] {
        std::vector<std::string_view> out;
        std::string_view rest = TrimText(line.value);
        for (size_t dot; (dot = rest.find('.')) != std::string_view::npos; rest.remove_prefix(dot + 1)) {
            out.push_back(rest.substr(0, dot));
        }
        // The piece after the last dot is added here, so there is at least one part and the loop
        // below runs even for empty text.
        out.push_back(rest);
        return out;
    }();
    uint32_t address = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        int64_t octet = 0;
        // The count is tested inside the loop, which works because there is always a first part:
        // "1.2.3" fails at i = 0.
        if (parts.size() != 4 || !ParseInteger(parts[i], 0, 255, octet)) {
            return Fail(problem, line.number, "expected a dotted address such as 192.168.0.5");
        }
        address |= static_cast<uint32_t>(octet) << (8 * i);
    }
    field = address;
    return 1;
}

int SetDate(const Line& line, LocalTime& time, std::string& problem) {
    if (!ReadLocalTimeText(TrimText(line.value), time)) {
        return Fail(problem, line.number, "expected a date such as 2008-02-14 09:05:03");
    }
    return 1;
}

// Any line about an interface passes through here, so one line is enough to make the slot
// selected, present and displayed. `number` counts from 1 and must already be range checked.
InterfaceSlot& Interface(MetricStore& store, int number) {
    InterfaceSlot& slot = store.interfaces[number - 1];
    slot.selected = 1;
    slot.present = 1;
    slot.displayed = 1;
    slot.number = number;
    // Filled in only while it is 0, so the number set by an earlier InterfaceNo line survives the
    // lines that follow it.
    if (slot.selectedOrdinal == 0) slot.selectedOrdinal = number;
    return slot;
}

// Slots are ordered by letter, not by drive number: if drive 1 has the letter D, its values go to
// drives[3]. PlaceDriveLetters must have given the number a letter first, since an unset one would
// index before the array.
DriveSlot& Drive(Context& context, int number) {
    const char letter = context.driveLetters[number];
    DriveSlot& drive = context.store.drives[letter - 'A'];
    drive.selected = 1;
    drive.present = 1;
    drive.number = number;
    drive.letter = std::string(1, letter);
    return drive;
}

// Reached only for codes from InterfaceNo to NetworkStatus, which is why the default case can
// stand for the last of them. A new code in that range needs its own case, or it would be written
// to operStatus.
int ApplyInterfaceLine(Context& context, const Line& line, std::string& problem) {
    InterfaceSlot& slot = Interface(context.store, line.selector);
    switch (line.function) {
        case F::InterfaceNo:
            return SetInteger(line, 0, INT32_MAX, slot.selectedOrdinal, problem);
        case F::InterfaceName:
            SetText(line, DescriptionMaxBytes, slot.description);
            return 1;
        case F::IpAddr:
            return SetAddress(line, slot.ipAddress, problem);
        case F::SubnetMask:
            return SetAddress(line, slot.subnetMask, problem);
        case F::MacAddr:
            SetText(line, MacTextMaxBytes, slot.macText);
            slot.keyedByName = slot.macText.empty() ? 1 : 0;  // no address to show
            return 1;
        case F::NetSpeed:
            return SetLinkSpeed(line, slot.speed, problem);
        case F::NetworkUp:
            return FillHistory(slot.upHistory, slot.historyIndex, line, false, problem);
        case F::NetworkDown:
            return FillHistory(slot.downHistory, slot.historyIndex, line, false, problem);
        case F::NetworkUpMax:
            return SetNumber(line, slot.upMax, problem);
        case F::NetworkDownMax:
            return SetNumber(line, slot.downMax, problem);
        case F::NetworkUpTotal:
            // The byte totals are parsed as signed 64-bit numbers, which sets the upper limit
            // here.
            return SetInteger(line, 0, INT64_MAX, slot.outOctets, problem);
        case F::NetworkDownTotal:
            return SetInteger(line, 0, INT64_MAX, slot.inOctets, problem);
        default:  // NetworkStatus
            return SetInteger(line, 0, UINT32_MAX, slot.operStatus, problem);
    }
}

int ApplyDriveLine(Context& context, const Line& line, std::string& problem) {
    DriveSlot& drive = Drive(context, line.selector);
    double amount = 0;
    switch (line.function) {
        // Nothing is left to store, but the call to Drive above has marked the slot as present, so
        // a lone Drive line still makes the drive appear.
        case F::Drive:
            return 1;  // its letter was placed before every other line
        case F::VolumeLabel:
            SetText(line, VolumeLabelMaxBytes, drive.volumeLabel);
            return 1;
        case F::DiskTotal:
            return SetNumber(line, drive.totalBytes, problem);
        case F::DiskFree:
            return SetNumber(line, drive.freeBytes, problem);
        case F::DiskUsed:
            if (!SetNumber(line, amount, problem)) return 0;
            // Only the free amount is kept. With a total of 500 and 200 used, 300 is stored.
            // Without a DiskTotal line the total already in the store is used.
            drive.freeBytes = drive.totalBytes - amount;
            return 1;
        case F::DiskUsedPercent:
            // The percentage is a field of its own and is not worked out from the byte amounts, so
            // a file that wants both to agree has to give both.
            return SetNumber(line, drive.usedPercent, problem);
        default:  // DiskFree%
            if (!SetNumber(line, amount, problem)) return 0;
            // 35 percent free is stored as 65 percent used.
            drive.usedPercent = 100.0 - amount;
            return 1;
    }
}

// Memory, page file and virtual figures: used is worked out from the total.
int ApplyBytes(const Line& line, double& avail, double total, bool used, std::string& problem) {
    double amount = 0;
    if (!SetNumber(line, amount, problem)) return 0;
    // The store holds what is available, not what is used. `total` is passed by value, so it must
    // be final when the line is applied; PhaseOf sees to that.
    avail = used ? total - amount : amount;
    return 1;
}

int ApplyFunctionLine(Context& context, const Line& line, std::string& problem) {
    MetricStore& s = context.store;
    // The two range tests rest on the order of the enumerators in FunctionCode. SelectorOf uses
    // the same bounds, and the two must change together.
    const auto f = static_cast<int>(line.function);
    if (f >= static_cast<int>(F::InterfaceNo) && f <= static_cast<int>(F::NetworkStatus)) {
        return ApplyInterfaceLine(context, line, problem);
    }
    if (f >= static_cast<int>(F::Drive) && f <= static_cast<int>(F::DiskFreePercent)) {
        return ApplyDriveLine(context, line, problem);
    }
    switch (line.function) {
        case F::CpuUsage:
            // No selector means the overall processor history. Other selectors index the processor
            // counters directly, with Total at 0.
            if (line.selector == -1) {
                return FillHistory(s.cpuHistory, s.cpuHistoryIndex, line, false, problem);
            } else {
                ProcessorCounter& counter = s.processorCounters[line.selector];
                return FillHistory(counter.history, counter.historyIndex, line, false, problem);
            }
        case F::MemoryUsed:
        case F::MemoryFree:
            return ApplyBytes(line, s.physicalAvail, s.physicalTotal, line.function == F::MemoryUsed,
                              problem);
        case F::MemoryTotal:
            return SetNumber(line, s.physicalTotal, problem);
        case F::PagefileUsed:
        case F::PagefileFree:
            return ApplyBytes(line, s.pagefileAvail, s.pagefileTotal,
                              line.function == F::PagefileUsed, problem);
        case F::PagefileTotal:
            return SetNumber(line, s.pagefileTotal, problem);
        case F::VirtualUsed:
        case F::VirtualFree:
            return ApplyBytes(line, s.virtualAvail, s.virtualTotal, line.function == F::VirtualUsed,
                              problem);
        case F::VirtualTotal:
            return SetNumber(line, s.virtualTotal, problem);
        // Only used percentages have a history, so the free name of each pair writes the same ring
        // turned round. Memory, page file and virtual figures share one index.
        case F::MemoryUsedPercent:
        case F::MemoryFreePercent:
            return FillHistory(s.physicalUsedHistory, s.memoryHistoryIndex, line,
                               line.function == F::MemoryFreePercent, problem);
        case F::PagefileUsedPercent:
        case F::PagefileFreePercent:
            return FillHistory(s.pagefileUsedHistory, s.memoryHistoryIndex, line,
                               line.function == F::PagefileFreePercent, problem);
        case F::VirtualUsedPercent:
        case F::VirtualFreePercent:
            return FillHistory(s.virtualUsedHistory, s.memoryHistoryIndex, line,
                               line.function == F::VirtualFreePercent, problem);
        case F::DiskAccess:
            return SetNumber(line, s.diskBytesPerSec, problem);
        case F::DiskReadAccess:
            return SetNumber(line, s.diskReadBytesPerSec, problem);
        case F::DiskWriteAccess:
            return SetNumber(line, s.diskWriteBytesPerSec, problem);
        case F::BatteryLife:
            return FillHistory(s.batteryHistory, s.batteryHistoryIndex, line, false, problem);
        case F::BatteryLifeTime:
            return SetInteger(line, 0, UINT32_MAX, s.powerStatus.BatteryLifeTime, problem);
        case F::Date:
            return SetDate(line, s.localTime, problem);
        case F::UserName:
            SetText(line, UserNameMaxBytes, s.userName);
            return 1;
        case F::ComputerName:
            SetText(line, ComputerNameMaxBytes, s.computerName);
            return 1;
        default:
            // A non-zero need marks a reading handled by ApplyFixedExtraValue. It gets the
            // selector as text together with whether one was given, because an absent selector and
            // an empty one differ.
            if (ExtraNeedOf(line.function) != 0) {
                const FixedExtraLine extra{line.function, line.selectorGiven, line.selectorText,
                                           line.value, line.number};
                return ApplyFixedExtraValue(extra, s, context.extras, problem);
            }
            return Fail(problem, line.number, "names no value the monitor samples");
    }
}

int ApplyLine(Context& context, const Line& line, std::string& problem) {
    switch (line.extra) {
        case Extra::ACLineStatus:
            return SetInteger(line, 0, 255, context.store.powerStatus.ACLineStatus, problem);
        case Extra::BatteryFlag:
            return SetInteger(line, 0, 255, context.store.powerStatus.BatteryFlag, problem);
        case Extra::TickCounter:
            // The counter runs from 0 and stays below TickWrap.
            return SetInteger(line, 0, TickWrap - 1, context.tickCounter, problem);
        case Extra::None:
            return ApplyFunctionLine(context, line, problem);
    }
    return 0;
}

SelectorKind SelectorOf(F function) {
    const auto f = static_cast<int>(function);
    if (function == F::CpuUsage) return SelectorKind::Cpu;
    if (ExtraNeedOf(function) != 0) return SelectorKind::Extra;
    if (f >= static_cast<int>(F::InterfaceNo) && f <= static_cast<int>(F::NetworkStatus)) {
        return SelectorKind::Interface;
    }
    if (f >= static_cast<int>(F::Drive) && f <= static_cast<int>(F::DiskFreePercent)) {
        return SelectorKind::Disk;
    }
    return SelectorKind::None;
}

// Letters first, totals next, used amounts last: each may rely on the ones before.
int PhaseOf(F function) {
    // MemoryUsed=3000 may stand above MemoryTotal=8000 in the file. Phases 3 and 1 turn them
    // round, so 8000 - 3000 = 5000 is stored as available.
    switch (function) {
        case F::Drive:
            return 0;
        case F::MemoryTotal:
        case F::PagefileTotal:
        case F::VirtualTotal:
        case F::DiskTotal:
            return 1;
        case F::MemoryUsed:
        case F::PagefileUsed:
        case F::VirtualUsed:
        case F::DiskUsed:
            return 3;
        // Free amounts belong here as well, since they are stored as given and need no total.
        default:
            return 2;
    }
}

int ReadSelector(SelectorKind kind, bool given, std::string_view text, Line& line,
                 std::string& problem) {
    int64_t n = 0;
    switch (kind) {
        case SelectorKind::None:
            if (given) return Fail(problem, line.number, "this name takes no selector");
            return 1;
        case SelectorKind::Extra:
            line.selectorGiven = given;
            line.selectorText = text;
            return 1;
        case SelectorKind::Cpu:
            // No selector and Total are kept apart, as -1 and 0, because they fill two different
            // histories.
            if (!given) {
                line.selector = -1;
                return 1;
            }
            if (EqualsIgnoreAsciiCase(TrimText(text), "Total")) {
                line.selector = 0;
                return 1;
            }
            if (!ParseInteger(text, 0, MaxCounterProcessors, n)) {
                return Fail(problem, line.number,
                            "a Cpu selector is Total or 0 to " + std::to_string(MaxCounterProcessors));
            }
            break;
        case SelectorKind::Interface:
            // A colon with nothing after it counts as given, so the empty text is refused instead
            // of falling back to 1.
            if (given && !ParseInteger(text, 1, InterfaceSlotCount, n)) {
                return Fail(problem, line.number, "an interface number is 1 to 20");
            }
            break;
        case SelectorKind::Disk:
            if (given && !ParseInteger(text, 1, DriveSlotCount, n)) {
                return Fail(problem, line.number, "a drive number is 1 to 26");
            }
            break;
    }
    // n is still 0 when no selector was given, so 1 is chosen here. The processor case arrives
    // only with a parsed number.
    line.selector = given ? static_cast<int>(n) : 1;
    return 1;
}

// Fills in either line.extra or line.function. A name is accepted if it may be used in a label, a
// picture or a graph.
int ReadName(std::string_view name, Line& line) {
    constexpr std::pair<std::string_view, Extra> kExtras[] = {
        {"ACLineStatus", Extra::ACLineStatus},
        {"BatteryFlag", Extra::BatteryFlag},
        {"TickCounter", Extra::TickCounter}};
    for (const auto& [text, extra] : kExtras) {
        if (EqualsIgnoreAsciiCase(name, text)) {
            line.extra = extra;
            return 1;
        }
    }
    return FindFunctionCode(name, kUseLabel | kUsePicture | kUseGraph, line.function);
}

int ParseLine(std::string_view text, int number, Line& line, std::string& problem) {
    line.number = number;
    // Splits at the first equals sign, so a value such as a volume label may contain more of them.
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) return Fail(problem, number, "expected Name=value");
    std::string_view name = TrimText(text.substr(0, equals));
    line.value = TrimText(text.substr(equals + 1));
    // The colon is looked for in the name alone, so the ones in a time or an IPv6 address stay in
    // the value. Just the first one splits, and a sensor name may hold others.
    const size_t colon = name.find(':');
    const std::string_view selector =
        colon == std::string_view::npos ? std::string_view() : name.substr(colon + 1);
    name = TrimText(name.substr(0, colon));
    if (!ReadName(name, line)) {
        return Fail(problem, number, "unknown name '" + std::string(name) + "'");
    }
    const SelectorKind kind = line.extra == Extra::None ? SelectorOf(line.function)
                                                        : SelectorKind::None;
    if (!ReadSelector(kind, colon != std::string_view::npos, selector, line, problem)) return 0;
    // The names in Extra depend on no other line and go into the middle phase.
    line.phase = line.extra == Extra::None ? PhaseOf(line.function) : 2;
    return 1;
}

// Every drive number named gets its letter before any drive line is applied.
int PlaceDriveLetters(Context& context, const std::vector<Line>& lines, std::string& problem) {
    // First pass: letters the file states, in either case. If a number has two Drive lines, the
    // later one wins.
    for (const Line& line : lines) {
        if (line.extra != Extra::None || line.function != F::Drive) continue;
        const std::string_view letter = TrimText(line.value);
        if (letter.size() != 1 || AsciiUpper(letter[0]) < 'A' || AsciiUpper(letter[0]) > 'Z') {
            return Fail(problem, line.number, "a drive letter is one of A to Z");
        }
        context.driveLetters[line.selector] = AsciiUpper(letter[0]);
    }
    // Second pass: numbers that are used without a Drive line count on from C. Number 3 becomes E
    // and 24 becomes Z; 25 would run past the alphabet and needs its own letter.
    for (const Line& line : lines) {
        if (line.extra != Extra::None || SelectorOf(line.function) != SelectorKind::Disk) continue;
        char& letter = context.driveLetters[line.selector];
        if (letter == 0) {
            const int slot = kFirstDefaultDriveLetter + line.selector - 1;
            if (slot >= DriveSlotCount) {
                return Fail(problem, line.number, "this drive number needs its letter: Drive:n=X");
            }
            letter = static_cast<char>('A' + slot);
        }
    }
    // Two numbers with one letter would write into the same slot. This also catches a default:
    // with Drive:2=C, a line for drive 1 without its own letter gets C too and is refused. Unset
    // letters are 0 and do not count as equal.
    for (int a = 1; a <= DriveSlotCount; ++a) {
        for (int b = a + 1; b <= DriveSlotCount; ++b) {
            if (context.driveLetters[a] != 0 && context.driveLetters[a] == context.driveLetters[b]) {
                problem = "drive numbers " + std::to_string(a) + " and " + std::to_string(b) +
                          " have one letter";
                return 0;
            }
        }
    }
    return 1;
}

}  // namespace

int ApplyFixedValues(std::string_view text, MetricStore& store, int32_t& tickCounter,
                     std::string& problem) {
    std::vector<Line> lines;
    int number = 0;
    // The counter also advances on `continue`, so blank and comment lines are counted and the
    // reported number matches the file. Text ending in a newline yields one last empty line, which
    // is skipped.
    for (size_t start = 0; start <= text.size(); ++number) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view raw = TrimText(text.substr(start, end - start));
        start = end + 1;
        // A comment sign counts only at the start of a line; later on it belongs to the value.
        if (raw.empty() || raw[0] == ';' || raw[0] == '#') continue;
        Line line;
        if (!ParseLine(raw, number + 1, line, problem)) return 0;
        lines.push_back(line);
    }
    // The sort must be stable: within a phase lines keep their file order, so the later of two
    // lines for one field wins and sensors stay in the order given.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.phase < b.phase; });
    Context context{store, tickCounter, {}, {}};
    if (!PlaceDriveLetters(context, lines, problem)) return 0;
    for (const Line& line : lines) {
        if (!ApplyLine(context, line, problem)) return 0;
    }
    // Runs last because sensor lines have only been gathered so far.
    FinishFixedExtraValues(context.extras, store);
    return 1;
}

}  // namespace ostrel
