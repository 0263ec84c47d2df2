#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "metrics/metric_store.h"
#include "platform/system_info.h"

namespace ostrel {

// The two tables of the interface scan. They live as long as the process and
// only grow, so a steady tick fetches into memory it already has.
struct InterfaceTables {
    std::vector<IpAddressRow> addresses;
    std::vector<InterfaceRow> interfaces;
};

// Gives the tables' memory back (at shutdown).
void FreeInterfaceTables(InterfaceTables& tables);

// "aa:bb:cc:dd:ee:ff" from the first six bytes of the physical address,
// whatever length the row reports.
struct MacText {
    std::array<char, 20> text{};
    std::string_view view() const { return std::string_view(text.data()); }
};
MacText MakeMacText(const InterfaceRow& row);

// False for a row whose address is empty or all zeros.
bool HasHardwareAddress(const InterfaceRow& row);

// The key a slot keeps for an interface: its address text, or, for one
// without a hardware address, its name (the cleaned description, at most
// 19 bytes), which the settings then remember in the address's place.
struct InterfaceKey {
    std::array<char, 20> text{};
    bool byName = false;
    std::string_view view() const { return std::string_view(text.data()); }
};
InterfaceKey MakeInterfaceKey(const InterfaceRow& row);

// The description the row reports, without trailing blanks and NULs (the
// first byte always stays), ended at an inner NUL and cut before the packet
// scheduler suffix that some systems append.
std::string_view CleanInterfaceDescription(const InterfaceRow& row);

// Rounds a maximum rate up to a multiple of 5120 bytes per second.
double RoundUpMaxSpeed(double max);

// Every tick: binds each adapter with an IPv4 address to the slot that holds
// its key (or the least recently seen free slot), refreshes
// addresses, counters, rates and maxima, sorts the slots and picks the
// displayed ones for a skin that shows shownInterfaceCount interfaces.
// Returns 0 when a table cannot be fetched (nothing is shown on that tick).
int SampleInterfaces(MetricStore& store, InterfaceTables& tables, SystemInfo& system,
                     int32_t tick, int32_t shownInterfaceCount);

}  // namespace ostrel
