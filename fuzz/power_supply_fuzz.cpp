// The attribute files of /sys/class/power_supply folders, combined into the
// machine's power status.
#include <cstdint>
#include <iterator>
#include <vector>

#include "fuzz_input.h"
#include "platform/linux/power_supply.h"

using namespace ostrel;

// The input is a run of NUL-ended pieces; each piece's first byte names the
// attribute (and, with its top bit, starts another supply), the rest is the
// file's text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view rest = fuzz::AsText(data, size);
    std::vector<PowerSupply> supplies(1);
    constexpr size_t attributeCount = std::size(PowerSupplyAttributes);
    while (!rest.empty() && supplies.size() < 64) {
        std::string_view piece = fuzz::NextPiece(rest);
        const uint8_t head = fuzz::TakeRaw<uint8_t>(piece);
        if (head & 0x80) supplies.emplace_back();
        ParseSupplyAttribute(PowerSupplyAttributes[head % attributeCount], piece,
                             supplies.back());
    }
    const PowerStatus status = CombinePowerSupplies(supplies);
    fuzz::Require(status.BatteryLifePercent <= 100 ||
                  status.BatteryLifePercent == BatteryPercentUnknown);
    return 0;
}
