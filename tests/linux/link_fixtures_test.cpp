// The interface table and the sampler over the links fixture: devices
// without a hardware address, fast and unknown link speeds, and a tun device
// made again with its counters starting over.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "metrics/network_interfaces.h"
#include "platform/linux/linux_system_info.h"
#include "platform/linux/sysfs_net.h"
#include "support/fresh_store.h"
#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

uint64_t Counter(const std::string& tree, const std::string& name, const char* counter) {
    return std::stoull(ReadWholeFile(FixturePath("links/" + tree + "/sys/class/net/" + name +
                                                 "/statistics/" + counter)));
}

const InterfaceRow* Named(const std::vector<InterfaceRow>& rows, std::string_view name) {
    for (const InterfaceRow& row : rows) {
        if (CleanInterfaceDescription(row) == name) return &row;
    }
    return nullptr;
}

TEST(LinkFixtures, SpeedsKeysAndCountersAsTheKernelGivesThem) {
    InterfaceTableReader reader(FixturePath("links/before"));
    std::vector<InterfaceRow> rows;
    ASSERT_EQ(reader.Read(rows), 1);
    const struct {
        const char* name;
        uint64_t speed;
        bool byName;
        uint32_t type;
    } cases[] = {
        {"lo", LinkSpeedUnknown, true, InterfaceTypeLoopback},
        {"tun0", 10'000'000'000u, true, InterfaceTypeOther},
        {"wg0", LinkSpeedUnknown, true, InterfaceTypeOther},
        {"enp1s0f0", 10'000'000'000u, false, InterfaceTypeEthernet},
        {"enp2s0f1", 25'000'000'000u, false, InterfaceTypeEthernet},
        {"ens3", LinkSpeedUnknown, false, InterfaceTypeEthernet},  // virtio: -1
        {"wlp3s0", LinkSpeedUnknown, false, InterfaceTypeEthernet},  // not this machine's Wi-Fi
    };
    ASSERT_EQ(rows.size(), std::size(cases));
    for (const auto& c : cases) {
        const InterfaceRow* row = Named(rows, c.name);
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(row->speed, c.speed) << c.name;
        EXPECT_EQ(MakeInterfaceKey(*row).byName, c.byName) << c.name;
        EXPECT_EQ(row->type, c.type) << c.name;
        EXPECT_EQ(row->operStatus, OperStatusOperational) << c.name;
        // What `ip -s link` shows as the bytes sent and received.
        EXPECT_EQ(row->outOctets, Counter("before", c.name, "tx_bytes")) << c.name;
        EXPECT_EQ(row->inOctets, Counter("before", c.name, "rx_bytes")) << c.name;
    }
    EXPECT_EQ(Named(rows, "tun0")->outOctets, 300048u);
    EXPECT_GT(Named(rows, "wg0")->outOctets, uint64_t{1} << 32);
}

// The tun device of "before" is replaced by the one of "after" between two
// ticks, as a VPN that reconnects does.
TEST(LinkFixtures, ATunMadeAgainKeepsItsSlotAndStartsANewCount) {
    TempDir tree;
    const auto copy = std::filesystem::copy_options::recursive |
                      std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy(FixturePath("links/before"), tree.path(), copy);
    uint32_t tunIndex = 2;  // 0 while the device is gone
    LinuxSystemInfo system(tree.path());
    system.SetAddressSource([&tunIndex](std::vector<IpAddressRow>& rows) {
        rows = {{0x0100000A, 4, 0x00FFFFFF}};  // wg0
        if (tunIndex != 0) rows.push_back({0x0200080A, tunIndex, 0x00FFFFFF});
        return 1;
    });
    auto store = FreshStore();
    InterfaceTables tables;
    int32_t tick = 0;
    auto slotOf = [&](std::string_view key) -> const InterfaceSlot* {
        for (const InterfaceSlot& slot : store->interfaces) {
            if (slot.macText == key) return &slot;
        }
        return nullptr;
    };
    for (; tick < 6; ++tick) ASSERT_EQ(SampleInterfaces(*store, tables, system, tick, 2), 1);
    ASSERT_NE(slotOf("tun0"), nullptr);
    const InterfaceSlot* before = slotOf("tun0");

    std::filesystem::remove_all(tree.file("sys/class/net/tun0"));
    tunIndex = 0;
    ASSERT_EQ(SampleInterfaces(*store, tables, system, tick++, 2), 1);
    EXPECT_EQ(slotOf("tun0")->present, 0);
    std::filesystem::copy(FixturePath("links/after/sys/class/net/tun0"),
                          tree.file("sys/class/net/tun0"), copy);
    tunIndex = 3;
    std::vector<double> rates;
    for (int k = 0; k < 6; ++k, ++tick) {
        // After four ticks the new device sends 4000 bytes.
        if (k == 4) tree.write("sys/class/net/tun0/statistics/tx_bytes", "24048\n");
        ASSERT_EQ(SampleInterfaces(*store, tables, system, tick, 2), 1);
        const InterfaceSlot* tun = slotOf("tun0");
        ASSERT_NE(tun, nullptr);
        rates.push_back(tun->upHistory[tun->historyIndex]);
    }
    const InterfaceSlot* tun = slotOf("tun0");
    EXPECT_EQ(tun, before);  // the same slot
    EXPECT_EQ(tun->ifIndex, 3u);
    EXPECT_EQ(tun->outOctets, 24048u);
    EXPECT_EQ(tun->keyedByName, 1);
    EXPECT_EQ(rates, (std::vector<double>{0, 0, 0, 0, 4000, 4000}));
    EXPECT_EQ(tun->upMax, 5120.0);  // 4000 rounded up; the old device's counts add nothing
    EXPECT_EQ(slotOf("wg0")->outOctets, 7516192768u);
}

}  // namespace
}  // namespace ostrel::test
