#include "metrics/network_interfaces.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "base/utf8_text.h"
#include "metrics/sampling_cadence.h"

namespace ostrel {

namespace {

constexpr std::string_view PacketSchedulerSuffix = " - パケット スケジューラ ミニポート";
constexpr double MaxSpeedStep = 5120.0;

const InterfaceRow* FindInterfaceRow(const std::vector<InterfaceRow>& rows, uint32_t ifIndex) {
    for (const InterfaceRow& row : rows) {
        if (row.ifIndex == ifIndex) return &row;
    }
    return nullptr;
}

InterfaceSlot* FindSlotByMac(MetricStore& store, std::string_view mac) {
    for (InterfaceSlot& slot : store.interfaces) {
        if (slot.macText == mac) return &slot;
    }
    return nullptr;
}

// The free slot seen least recently; nullptr when every slot is present.
InterfaceSlot* ChooseFreeSlot(MetricStore& store) {
    InterfaceSlot* chosen = nullptr;
    for (InterfaceSlot& slot : store.interfaces) {
        if (slot.present != 0) continue;
        if (chosen == nullptr || slot.lastSeen < chosen->lastSeen) chosen = &slot;
    }
    return chosen;
}

void UpdateSlotFields(InterfaceSlot& slot, const IpAddressRow& address, const InterfaceRow& row,
                      const InterfaceKey& key) {
    slot.present = 1;
    slot.ifIndex = row.ifIndex;
    slot.macText.assign(Utf8Prefix(key.view(), MacTextMaxBytes));
    slot.keyedByName = key.byName ? 1 : 0;
    slot.description.assign(Utf8Prefix(CleanInterfaceDescription(row), DescriptionMaxBytes));
    slot.ipAddress = address.address;
    slot.subnetMask = address.mask;
    slot.speed = row.speed;
    slot.operStatus = row.operStatus;
    slot.outOctets = row.outOctets;
    slot.inOctets = row.inOctets;
}

// The octets of the last four ticks; 0 until the ring holds a reading.
double OctetRate(uint64_t now, uint64_t earlier) {
    if (earlier == NoOctetReading || now < earlier) return 0.0;
    return static_cast<double>(now - earlier);
}

// A device made again under the same key (a VPN that reconnects, an adapter
// plugged in again, a driver reloaded) counts from 0 anew, and so does a
// counter the system resets. Its rate starts again from the new counters:
// the difference to the old device's counters is no traffic, and as a rate
// it would stand as the maximum for ten minutes.
bool StartsNewCount(const InterfaceSlot& slot, const InterfaceRow& row) {
    if (slot.ifIndex != 0 && slot.ifIndex != row.ifIndex) return true;
    const int32_t newest = (slot.ringPos + OctetRingLength - 1) % OctetRingLength;
    const auto below = [](uint64_t now, uint64_t earlier) {
        return earlier != NoOctetReading && now < earlier;
    };
    return below(row.outOctets, slot.outOctetRing[newest]) ||
           below(row.inOctets, slot.inOctetRing[newest]);
}

double HistoryMax(const DoubleHistory& history) {
    double max = 0.0;
    for (double value : history) {
        if (HasValue(value) && value > max) max = value;
    }
    return max;
}

void UpdateRates(InterfaceSlot& slot, int32_t tick) {
    if (IsEveryFourthTick(tick)) slot.historyIndex = NextHistoryIndex(slot.historyIndex);
    const int32_t i = slot.historyIndex;
    const int32_t p = slot.ringPos;
    slot.upHistory[i] = OctetRate(slot.outOctets, slot.outOctetRing[p]);
    slot.downHistory[i] = OctetRate(slot.inOctets, slot.inOctetRing[p]);
    if (slot.upHistory[i] > slot.upMax) slot.upMax = slot.upHistory[i];
    if (slot.downHistory[i] > slot.downMax) slot.downMax = slot.downHistory[i];
    // Every ten minutes the maxima are taken afresh, so an old burst stops
    // holding the scale up.
    if (IsEvery2400thTick(tick)) {
        slot.upMax = HistoryMax(slot.upHistory);
        slot.downMax = HistoryMax(slot.downHistory);
    }
    slot.upMax = RoundUpMaxSpeed(slot.upMax);
    slot.downMax = RoundUpMaxSpeed(slot.downMax);
    slot.outOctetRing[p] = slot.outOctets;
    slot.inOctetRing[p] = slot.inOctets;
    slot.ringPos = (p + 1) % OctetRingLength;
}

// Binds one address row to its slot. Returns 0 when a new adapter finds
// every slot taken, which ends the scan of the rows.
int ScanAddressRow(MetricStore& store, const IpAddressRow& address,
                   const std::vector<InterfaceRow>& rows, int32_t tick, int64_t now) {
    const InterfaceRow* row = FindInterfaceRow(rows, address.ifIndex);
    if (row == nullptr) return 1;
    const InterfaceKey key = MakeInterfaceKey(*row);
    InterfaceSlot* slot = FindSlotByMac(store, key.view());
    if (slot != nullptr && slot->present == 1) {
        // An adapter with several addresses already had its update on this
        // tick; a second one would advance its rings twice and halve its rates.
        return 1;
    }
    if (slot == nullptr) {
        slot = ChooseFreeSlot(store);
        if (slot == nullptr) return 0;
        ClearInterfaceSlot(*slot);
        if (row->type == InterfaceTypeEthernet && row->operStatus != 0) slot->selected = 1;
    } else if (StartsNewCount(*slot, *row)) {
        slot->outOctetRing.fill(NoOctetReading);
        slot->inOctetRing.fill(NoOctetReading);
    }
    UpdateSlotFields(*slot, address, *row, key);
    UpdateRates(*slot, tick);
    slot->lastSeen = now;
    return 1;
}

// Slots with an interface index come first, by index; of equal indexes the
// one seen later comes first, compared as the clock's low 32 bits.
bool SortsBefore(const InterfaceSlot& a, const InterfaceSlot& b) {
    if ((a.ifIndex == 0) != (b.ifIndex == 0)) return b.ifIndex == 0;
    if (a.ifIndex != b.ifIndex) return a.ifIndex < b.ifIndex;
    const uint32_t difference =
        static_cast<uint32_t>(a.lastSeen) - static_cast<uint32_t>(b.lastSeen);
    return static_cast<int32_t>(difference) > 0;
}

// An insertion sort: the slots are nearly always in order already, so a
// steady tick moves nothing, and it stays within bounds even when stored
// times make the order inconsistent.
void SortSlots(MetricStore& store) {
    auto& slots = store.interfaces;
    for (size_t i = 1; i < slots.size(); ++i) {
        for (size_t j = i; j > 0 && SortsBefore(slots[j], slots[j - 1]); --j) {
            std::swap(slots[j], slots[j - 1]);
        }
    }
}

bool IsSelectedAndPresent(const InterfaceSlot& slot) {
    return slot.selected == 1 && slot.present == 1;
}

void NumberSelectedSlots(MetricStore& store) {
    int32_t count = 0;
    for (InterfaceSlot& slot : store.interfaces) {
        if (IsSelectedAndPresent(slot)) slot.selectedOrdinal = ++count;
    }
}

InterfaceSlot* FirstDisplayedNotOperational(MetricStore& store) {
    for (InterfaceSlot& slot : store.interfaces) {
        if (slot.displayed == 1 && slot.operStatus == 0) return &slot;
    }
    return nullptr;
}

// The first shownInterfaceCount selected slots are shown; an operational slot
// further down takes the place of a shown one that is not operational.
void ChooseDisplayedSlots(MetricStore& store, int32_t shownInterfaceCount) {
    if (shownInterfaceCount == 0) return;
    int32_t seen = 0;
    for (InterfaceSlot& slot : store.interfaces) {
        if (!IsSelectedAndPresent(slot)) continue;
        if (seen < shownInterfaceCount) {
            slot.displayed = 1;
        } else if (slot.operStatus != 0) {
            InterfaceSlot* idle = FirstDisplayedNotOperational(store);
            if (idle != nullptr) {
                idle->displayed = 0;
                slot.displayed = 1;
            }
        }
        ++seen;
    }
}

void NumberDisplayedSlots(MetricStore& store) {
    int32_t count = 0;
    for (InterfaceSlot& slot : store.interfaces) {
        slot.number = slot.displayed == 1 ? ++count : 0;
    }
}

}  // namespace

void FreeInterfaceTables(InterfaceTables& tables) {
    std::vector<IpAddressRow>().swap(tables.addresses);
    std::vector<InterfaceRow>().swap(tables.interfaces);
}

MacText MakeMacText(const InterfaceRow& row) {
    MacText mac;
    const auto& b = row.physAddr;
    std::snprintf(mac.text.data(), mac.text.size(), "%2.2x:%2.2x:%2.2x:%2.2x:%2.2x:%2.2x", b[0],
                  b[1], b[2], b[3], b[4], b[5]);
    return mac;
}

bool HasHardwareAddress(const InterfaceRow& row) {
    const size_t length = std::min<size_t>(row.physAddrLength, row.physAddr.size());
    return std::any_of(row.physAddr.begin(), row.physAddr.begin() + length,
                       [](uint8_t byte) { return byte != 0; });
}

InterfaceKey MakeInterfaceKey(const InterfaceRow& row) {
    InterfaceKey key;
    if (HasHardwareAddress(row)) {
        key.text = MakeMacText(row).text;
        return key;
    }
    // Without an address every such interface (and the loopback, whose address
    // is all zeros) would share "00:00:00:00:00:00" and so one slot; the name
    // is what tells them apart and what stays when the device is made again.
    key.byName = true;
    const std::string_view name = Utf8Prefix(CleanInterfaceDescription(row), MacTextMaxBytes);
    std::copy(name.begin(), name.end(), key.text.begin());
    return key;
}

std::string_view CleanInterfaceDescription(const InterfaceRow& row) {
    const size_t length = std::min<size_t>(row.descriptionLength, row.description.size());
    std::string_view text(row.description.data(), length);
    size_t end = text.size();
    while (end > 1 && (text[end - 1] == ' ' || text[end - 1] == '\0')) --end;
    text = text.substr(0, end);
    text = text.substr(0, text.find('\0'));
    return text.substr(0, text.find(PacketSchedulerSuffix));
}

double RoundUpMaxSpeed(double max) {
    double rounded = std::trunc(max / MaxSpeedStep) * MaxSpeedStep;
    if (rounded < max) rounded += MaxSpeedStep;
    return rounded;
}

int SampleInterfaces(MetricStore& store, InterfaceTables& tables, SystemInfo& system,
                     int32_t tick, int32_t shownInterfaceCount) {
    for (InterfaceSlot& slot : store.interfaces) {
        slot.present = 0;
        slot.displayed = 0;
    }
    if (system.QueryIpAddressTable(tables.addresses) != 1) return 0;
    if (system.QueryInterfaceTable(tables.interfaces) != 1) return 0;
    const int64_t now = system.QueryUnixTime();
    for (const IpAddressRow& address : tables.addresses) {
        if (ScanAddressRow(store, address, tables.interfaces, tick, now) == 0) break;
    }
    SortSlots(store);
    NumberSelectedSlots(store);
    ChooseDisplayedSlots(store, shownInterfaceCount);
    NumberDisplayedSlots(store);
    return 1;
}

}  // namespace ostrel
