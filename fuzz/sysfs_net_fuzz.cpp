// A network interface's attribute files, as drivers and kernels write them.
#include <cstdint>

#include "fuzz_input.h"
#include "platform/linux/sysfs_net.h"

using namespace ostrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = fuzz::AsText(data, size);
    // Each call takes its piece off the front of text, so this order decides which part of the
    // input stands for which attribute file.
    const std::string_view address = fuzz::NextPiece(text);
    const std::string_view speed = fuzz::NextPiece(text);
    const std::string_view flags = fuzz::NextPiece(text);
    const std::string_view operstate = fuzz::NextPiece(text);
    const std::string_view type = fuzz::NextPiece(text);

    InterfaceRow row;
    if (ParseHardwareAddress(address, row)) {
        // A length past the array would send readers of the address beyond its end.
        fuzz::Require(row.physAddrLength <= row.physAddr.size());
    }
    // Nothing is compared here; the call must only return for any text.
    LinkSpeedBits(speed);
    const uint64_t parsedFlags = ParseHexFlags(flags);
    const uint32_t status = OperStatusFrom(operstate, parsedFlags);
    fuzz::Require(status == OperStatusFrom(operstate, parsedFlags));
    InterfaceTypeFromArphrd(ParseHexFlags(type));
    return 0;
}
