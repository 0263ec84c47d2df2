#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/linux/kernel_files.h"
#include "platform/system_info.h"

namespace ostrel {

// The interface table from /sys/class/net/<name>/, whose attributes are
// described in Documentation/ABI/testing/sysfs-class-net and, for operstate,
// Documentation/networking/operstates.rst.

// ARPHRD_* hardware types as the interface types the program knows.
uint32_t InterfaceTypeFromArphrd(uint64_t arphrd);

// "up" is operational; "unknown" (drivers that do not track the link, such as
// the loopback) counts as operational while the interface is up in flags;
// "dormant" is still connecting; everything else is not operational.
uint32_t OperStatusFrom(std::string_view operstate, uint64_t flags);

// "aa:bb:cc:dd:ee:ff" (any number of bytes, at most eight kept) into the row;
// false for text that is not hexadecimal pairs joined by colons.
bool ParseHardwareAddress(std::string_view text, InterfaceRow& row);

// The speed attribute in Mbit/s as bit/s, held to 32 bits; 0 when unknown.
uint32_t LinkSpeedBits(std::string_view text);

// "0x1003" as a number; 0 for anything else.
uint64_t ParseHexFlags(std::string_view text);

// One row per folder of <root>/sys/class/net. The folder and the attribute
// files of each interface stay open between reads; an interface is opened
// when it appears and closed when it goes.
class InterfaceTableReader {
public:
    explicit InterfaceTableReader(std::string root) : root_(std::move(root)) {}
    // Fills rows, reusing their storage; 0 when the folder cannot be listed.
    int Read(std::vector<InterfaceRow>& rows);

private:
    struct Interface {
        std::string name;
        bool listed = false;
        uint32_t ifIndex = 0;
        uint32_t type = 0;
        KernelFile address, flags, operstate, speed, txBytes, rxBytes;
    };
    void Open(Interface& entry, std::string_view name);
    bool Fill(Interface& entry, InterfaceRow& row);
    void ListFolder();

    std::string root_;
    DirectoryReader folder_;
    std::vector<Interface> interfaces_;
};

}  // namespace ostrel
