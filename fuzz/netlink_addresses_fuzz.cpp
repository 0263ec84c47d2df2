// The kernel's address dump, as any kernel version, or a reply that was cut
// short or mixed with another socket's messages, lays it out.
#include <cstdint>
#include <vector>

#include "fuzz_input.h"
#include "platform/linux/netlink_addresses.h"

using namespace ostrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes = fuzz::AsText(data, size);
    const auto sequence = fuzz::TakeRaw<uint32_t>(bytes);
    std::vector<IpAddressRow> rows;
    const DumpState state = ParseAddressDump(bytes, sequence, rows);
    // Each row comes from one message of at least a header's size.
    fuzz::Require(rows.size() <= bytes.size() / 16 + 1);
    // A dump parsed into rows already there only adds to them.
    std::vector<IpAddressRow> again(2);
    fuzz::Require(ParseAddressDump(bytes, sequence, again) == state);
    fuzz::Require(again.size() == rows.size() + 2);
    PrefixToMask(fuzz::TakeRaw<uint8_t>(bytes));
    return 0;
}
