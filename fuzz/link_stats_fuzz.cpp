// The kernel's link statistics dump, as any kernel version, or a reply cut
// short or mixed with another request's messages, lays it out.
#include <cstdint>
#include <vector>

#include "fuzz_input.h"
#include "platform/linux/link_stats.h"

using namespace ostrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes = fuzz::AsText(data, size);
    const auto sequence = fuzz::TakeRaw<uint32_t>(bytes);
    std::vector<LinkCounters> counters;
    const DumpState state = ParseLinkStatsDump(bytes, sequence, counters);
    // Each entry comes from one message of at least its headers' size.
    fuzz::Require(counters.size() <= bytes.size() / 32 + 1);
    std::vector<LinkCounters> again(3);
    fuzz::Require(ParseLinkStatsDump(bytes, sequence, again) == state);
    fuzz::Require(again.size() == counters.size() + 3);
    return 0;
}
