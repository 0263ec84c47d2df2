// nl80211 station dumps and generic netlink family replies, nested attributes
// of any length and depth included.
#include <cstdint>

#include "fuzz_input.h"
#include "platform/linux/wireless_bitrate.h"

using namespace ostrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes = fuzz::AsText(data, size);
    const auto sequence = fuzz::TakeRaw<uint32_t>(bytes);
    const auto family = fuzz::TakeRaw<uint16_t>(bytes);
    uint64_t bits = 0;
    const DumpState state = ParseStationDump(bytes, sequence, family, bits);
    // A rate is at most the largest 32-bit count of 100 kbit/s.
    fuzz::Require(bits <= uint64_t{0xFFFFFFFF} * 100'000);
    uint64_t again = 0;
    fuzz::Require(ParseStationDump(bytes, sequence, family, again) == state && again == bits);
    DumpState familyState = DumpState::More;
    ParseFamilyId(bytes, sequence, familyState);
    return 0;
}
