/*
 * Checks how the text files below sys/class/net become rows of the interface table. The first two
 * tests give single attribute values to the converting functions. The last two run
 * InterfaceTableReader over whole trees, one a stored fixture and one that is changed between
 * readings. The reader is given the folder that contains sys, which is what lets a test supply a
 * tree of its own.
 */
#include "platform/linux/sysfs_net.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "metrics/network_interfaces.h"
#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

TEST(SysfsNet, HardwareTypesAndStates) {
    const struct {
        uint64_t arphrd;
        uint32_t type;
    } types[] = {{1, InterfaceTypeEthernet}, {772, InterfaceTypeLoopback}, {512, InterfaceTypePpp},
                 {801, InterfaceTypeWireless}, {776, InterfaceTypeTunnel},
                 {65534, InterfaceTypeOther}};
    for (const auto& c : types) EXPECT_EQ(InterfaceTypeFromArphrd(c.arphrd), c.type) << c.arphrd;

    // The flags decide only where operstate is "unknown": 0x9 and 0x8 differ in the lowest bit,
    // the kernel's IFF_UP, and only the first counts as operational. "up" is enough by itself,
    // even with flags 0. Texts without a mapping give 0.
    const struct {
        std::string_view operstate;
        uint64_t flags;
        uint32_t status;
    } states[] = {{"up", 0, OperStatusOperational},       {"unknown", 0x9, OperStatusOperational},
                  {"unknown", 0x8, OperStatusNonOperational}, {"dormant", 1, OperStatusConnecting},
                  {"down", 1, OperStatusNonOperational},  {"lowerlayerdown", 1, 0},
                  {"", 1, 0}};
    for (const auto& c : states) {
        EXPECT_EQ(OperStatusFrom(c.operstate, c.flags), c.status) << c.operstate;
    }
}

TEST(SysfsNet, AttributeTexts) {
    // A longer address is cut to its first 8 bytes: the 20-byte one keeps 80:00:02:08:fe:80:00:00,
    // so its last byte is 0x00. An address of zeros is still valid with length 6, while malformed
    // text leaves the length at 0.
    const struct {
        std::string_view text;
        bool ok;
        uint32_t length;
        uint8_t first, last;
    } addresses[] = {{"02:fc:00:00:00:01", true, 6, 0x02, 0x01},
                     {"00:00:00:00:00:00", true, 6, 0, 0},
                     {"80:00:02:08:fe:80:00:00:00:00:00:00:00:02:c9:03:00:0a:1b:2c", true, 8, 0x80,
                      0x00},
                     {"", false, 0, 0, 0},
                     {"0g:00", false, 0, 0, 0},
                     {"00-11", false, 0, 0, 0}};
    for (const auto& c : addresses) {
        InterfaceRow row;
        EXPECT_EQ(ParseHardwareAddress(c.text, row), c.ok) << c.text;
        EXPECT_EQ(row.physAddrLength, c.ok ? c.length : 0u);
        if (c.ok) {
            EXPECT_EQ(row.physAddr[0], c.first);
            EXPECT_EQ(row.physAddr[c.length - 1], c.last);
        }
    }
    // The text is in megabits per second and is multiplied by 1,000,000. 4295 gives 4,295,000,000,
    // just past what 32 bits hold. The largest 64-bit number would overflow in that step and
    // counts as unknown, as do 0, -1 and empty text.
    const struct {
        std::string_view text;
        uint64_t bits;
    } speeds[] = {{"1000", 1'000'000'000u},     {"-1", LinkSpeedUnknown},
                  {"", LinkSpeedUnknown},       {"0", LinkSpeedUnknown},
                  {"4295", 4'295'000'000u},     {"10000", 10'000'000'000u},
                  {"25000", 25'000'000'000u},   {"40000", 40'000'000'000u},
                  {"100000", 100'000'000'000u}, {"400000", 400'000'000'000u},
                  {"18446744073709551615", LinkSpeedUnknown}};
    for (const auto& c : speeds) EXPECT_EQ(LinkSpeedBits(c.text), c.bits) << c.text;
    // The 0x prefix is required; the same digits without it give 0.
    EXPECT_EQ(ParseHexFlags("0x1003"), 0x1003u);
    EXPECT_EQ(ParseHexFlags("1003"), 0u);
}

TEST(SysfsNet, ReadsTheInterfacesOfThisMachine) {
    std::vector<InterfaceRow> rows(1);
    InterfaceTableReader reader(FixturePath("this-machine"));
    ASSERT_EQ(reader.Read(rows), 1);
    ASSERT_EQ(rows.size(), 4u);
    const InterfaceRow* lo = nullptr;
    const InterfaceRow* eth0 = nullptr;
    for (const InterfaceRow& row : rows) {
        // Looked up by name, so the test does not depend on the order of the rows. The pointers
        // stay valid because rows is not changed afterwards.
        const std::string_view name = CleanInterfaceDescription(row);
        if (name == "lo") lo = &row;
        if (name == "eth0") eth0 = &row;
    }
    ASSERT_NE(lo, nullptr);
    ASSERT_NE(eth0, nullptr);
    EXPECT_EQ(lo->ifIndex, 1u);
    EXPECT_EQ(lo->type, InterfaceTypeLoopback);
    EXPECT_EQ(lo->operStatus, OperStatusOperational);  // "unknown" but up
    EXPECT_EQ(lo->speed, LinkSpeedUnknown);            // no speed file
    EXPECT_EQ(eth0->ifIndex, 4u);
    EXPECT_EQ(eth0->type, InterfaceTypeEthernet);
    EXPECT_EQ(MakeMacText(*eth0).view(), "02:fc:00:00:00:01");
    // The expected count is read from the fixture itself, so replacing the fixture's counter does
    // not break this check.
    const uint64_t tx = std::stoull(ReadWholeFile(FixturePath("this-machine/sys/class/net/eth0/statistics/tx_bytes")));
    EXPECT_EQ(eth0->outOctets, tx);
    EXPECT_EQ(InterfaceTableReader(FixturePath("cpu-2")).Read(rows), 0);
}

TEST(SysfsNet, InterfacesThatComeAndGoAreFollowed) {
    TempDir tree;
    // Writes one Ethernet interface. The speed is 100 even for one that is down, which lets the
    // test see that the reader ignores it then.
    auto add = [&](const std::string& name, const std::string& index, const std::string& tx,
                   const std::string& operstate) {
        const std::string base = "sys/class/net/" + name + "/";
        tree.write(base + "ifindex", index + "\n");
        tree.write(base + "type", "1\n");
        tree.write(base + "address", "02:00:00:00:00:" + index + "\n");
        tree.write(base + "operstate", operstate + "\n");
        tree.write(base + "speed", "100\n");
        tree.write(base + "statistics/tx_bytes", tx + "\n");
        tree.write(base + "statistics/rx_bytes", "0\n");
    };
    add("eth0", "2", "100", "up");
    // One reader and one vector serve all three readings, so whatever either keeps from the
    // reading before must not show in the next result.
    InterfaceTableReader reader(tree.path());
    std::vector<InterfaceRow> rows;
    ASSERT_EQ(reader.Read(rows), 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].outOctets, 100u);
    add("eth1", "3", "7", "down");
    // Cut to 32 bits this would be 100 again, the same as the first reading, and the traffic in
    // between would be lost.
    tree.write("sys/class/net/eth0/statistics/tx_bytes", "4294967396\n");  // 2^32 + 100
    ASSERT_EQ(reader.Read(rows), 1);
    ASSERT_EQ(rows.size(), 2u);
    for (const InterfaceRow& row : rows) {
        EXPECT_EQ(row.outOctets, row.ifIndex == 2 ? 4294967396u : 7u);  // all 64 bits
        EXPECT_EQ(row.speed, row.ifIndex == 2 ? 100'000'000u : LinkSpeedUnknown);  // none while down
    }
    // The vanished interface must leave the table: the count falls from 2 to 1 and only index 3
    // remains.
    std::filesystem::remove_all(tree.file("sys/class/net/eth0"));
    ASSERT_EQ(reader.Read(rows), 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].ifIndex, 3u);
}

}  // namespace
}  // namespace ostrel::test
