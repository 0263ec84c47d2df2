#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "metrics/metric_store.h"

namespace ostrel {

// Puts fixed values into the store, so that a skin can be drawn the same way
// every time (previews, golden images). The text holds one "Name=value" line
// each; blank lines and lines starting with ';' or '#' are skipped. A name is
// a skin's Function name, with the selector after a colon where the function
// takes one, as the skin's Cpu, Interface and Disk keys give it
// ("CpuUsage:1=80", "NetworkUp:2=20480", "DiskUsed%:1=63.5"); without one,
// CpuUsage is the whole system and the others take number 1. ACLineStatus,
// BatteryFlag and TickCounter name the power status fields and the tick.
//
// A history takes a comma-separated list, newest first, or one value for
// every entry; the other values take one. Date is "YYYY-MM-DD HH:MM:SS",
// IpAddr and SubnetMask are dotted quads, -1 or "nan" is a history entry
// without value, NetSpeed -1 a link speed not known and an empty MacAddr an
// interface without a hardware address. Naming an interface or a drive number makes it one the
// skin's elements find. Interface number n lies in slot n; drive number n is
// C: for 1, D: for 2..., unless "Drive:n" names its letter. The byte totals
// are set before the used amounts are worked out from them, so the lines may
// come in any order. Whatever is not named keeps the state it had.
//
// Returns 1, or 0 with `problem` saying, in one line, which line is wrong and
// why; the store may then hold some of the values.
int ApplyFixedValues(std::string_view text, MetricStore& store, int32_t& tickCounter,
                     std::string& problem);

}  // namespace ostrel
