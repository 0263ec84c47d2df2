/*
 * Samples made-up address and interface tables tick by tick and checks the slots this leaves in
 * the metric store. A tick joins the two tables by index, finds or assigns a slot by hardware
 * address or name, advances its counter history, sorts the slots and numbers those to display.
 * Rates compare a reading with the one four ticks before, so a test needs five ticks to see one.
 * NetworkBench holds the tables, store, tick and clock that carry over from one sample to the
 * next.
 */
#include "metrics/network_interfaces.h"

#include <gtest/gtest.h>

#include "fakes/fake_system_info.h"
#include "support/fresh_store.h"

namespace ostrel::test {
namespace {

constexpr std::array<uint8_t, 6> MacA = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e};
constexpr std::array<uint8_t, 6> MacB = {0x02, 0x00, 0x00, 0x00, 0x00, 0xbb};

// A system with adapters added by the test, and a tick counter that advances.
struct NetworkBench {
    FakeSystemInfo system;
    InterfaceTables tables;
    std::unique_ptr<MetricStore> store = FreshStore();
    int32_t tick = 0;

    // Adds a row to both tables, since an adapter needs an address row and an interface row with
    // the same index to get a slot. The index is added to the top byte of the address: 0x0100000A
    // with index 2 becomes 0x0300000A.
    InterfaceRow& Add(uint32_t ifIndex, uint32_t type, std::array<uint8_t, 6> mac,
                      uint32_t operStatus, uint32_t address = 0x0100000A) {
        system.ipRows.push_back({address + (ifIndex << 24), ifIndex, 0x00FFFFFF});
        system.interfaceRows.push_back(
            MakeInterfaceRow(ifIndex, type, mac, "adapter", operStatus));
        return system.interfaceRows.back();
    }
    // Samples once, then moves tick and clock on. The tick wraps from 14399 to 0, and because the
    // clock moves after the sample, a slot seen in it has a lastSeen of unixTime - 1.
    int Tick(int32_t shown = 2) {
        const int result = SampleInterfaces(*store, tables, system, tick, shown);
        tick = (tick + 1) % 14400;
        ++system.unixTime;
        return result;
    }
    // Finds a slot by its key, a hardware address or a name, and gives nullptr when none has it. A
    // tick sorts the slots, so one found earlier may hold another adapter afterwards and should be
    // looked up again.
    InterfaceSlot* SlotOf(std::string_view mac) {
        for (InterfaceSlot& slot : store->interfaces) {
            if (slot.macText == mac) return &slot;
        }
        return nullptr;
    }
};

TEST(NetworkInterfaces, MacTextIsSixLowerCaseBytes) {
    InterfaceRow row = MakeInterfaceRow(1, 6, {0xAB, 0x0C, 0, 0xFF, 0x10, 0x01}, "", 0);
    row.physAddrLength = 0;  // the first six bytes count whatever the length
    EXPECT_EQ(MakeMacText(row).view(), "ab:0c:00:ff:10:01");
}

TEST(NetworkInterfaces, DescriptionLosesTrailingBlanksAndSchedulerSuffix) {
    // Cases with embedded zero bytes pass their length, because a string_view made from the bare
    // literal would end at the first one. Blanks at the end go before the suffix is matched, so
    // the second Realtek case loses both.
    const struct {
        std::string_view raw;
        std::string_view expected;
    } cases[] = {
        {"Intel Ethernet   ", "Intel Ethernet"},
        {std::string_view("eth0\0\0 \0", 8), "eth0"},
        {"Realtek PCIe - パケット スケジューラ ミニポート", "Realtek PCIe"},
        {"Realtek - パケット スケジューラ ミニポート  ", "Realtek"},
        {" ", " "},  // the first byte always stays
        {"", ""},
        {std::string_view("a\0b", 3), "a"},
    };
    for (const auto& c : cases) {
        const InterfaceRow row = MakeInterfaceRow(1, 6, MacA, c.raw, 0);
        EXPECT_EQ(CleanInterfaceDescription(row), c.expected) << c.raw;
    }
}

TEST(NetworkInterfaces, LongDescriptionsAreCutOnCharacterBoundaries) {
    std::string threeByte;
    for (int k = 0; k < 85; ++k) threeByte += "あ";  // 255 bytes
    // At most 255 bytes are kept. With the leading a, byte 255 falls inside the last character,
    // which is dropped whole: 1 + 84 x 3 = 253. The 85 characters alone fit exactly.
    const struct {
        std::string raw;
        size_t kept;
    } cases[] = {{std::string(256, 'x'), 255}, {"a" + threeByte, 253}, {threeByte, 255}};
    for (const auto& c : cases) {
        NetworkBench net;
        net.system.ipRows.push_back({0x0100007F, 1, 0xFF});
        net.system.interfaceRows.push_back(
            MakeInterfaceRow(1, InterfaceTypeLoopback, MacA, c.raw, OperStatusOperational));
        net.Tick();
        const InterfaceSlot& slot = *net.SlotOf("00:1a:2b:3c:4d:5e");
        EXPECT_EQ(slot.description.size(), c.kept);
        EXPECT_EQ(slot.description, c.raw.substr(0, c.kept));
    }
}

TEST(NetworkInterfaces, MaximaRoundUpToMultiplesOf5120) {
    const struct {
        // Exact multiples and 0 stay as they are; a value just above goes to the next multiple, so
        // 5121 gives 10240.
        double max, expected;
    } cases[] = {{0.0, 0.0}, {1.0, 5120.0}, {5120.0, 5120.0}, {5121.0, 10240.0}, {10240.5, 15360.0}};
    for (const auto& c : cases) EXPECT_EQ(RoundUpMaxSpeed(c.max), c.expected) << c.max;
}

TEST(NetworkInterfaces, RatesAreZeroForFourTicksThenTheOctetsOfTheLastFour) {
    NetworkBench net;
    net.Add(2, InterfaceTypeEthernet, MacA, OperStatusOperational);
    uint64_t out = 1000;
    for (int k = 0; k < 6; ++k) {
        net.system.interfaceRows[0].outOctets = out;
        net.system.interfaceRows[0].inOctets = 2 * out;
        out += 100;
        ASSERT_EQ(net.Tick(), 1);
        const InterfaceSlot& slot = *net.SlotOf("00:1a:2b:3c:4d:5e");
        // At k = 4 the reading is 1400 and the one four ticks before is 1000, so the rate is 400;
        // the in counter runs twice as fast and gives 800.
        const double expected = k < 4 ? 0.0 : 400.0;
        EXPECT_EQ(slot.upHistory[slot.historyIndex], expected) << k;
        EXPECT_EQ(slot.downHistory[slot.historyIndex], 2 * expected) << k;
    }
    const InterfaceSlot& slot = *net.SlotOf("00:1a:2b:3c:4d:5e");
    // Four ticks share one history entry: the first four wrote entry 1, the last two entry 2.
    EXPECT_EQ(slot.historyIndex, 2);
    EXPECT_EQ(slot.outOctets, 1500u);
    EXPECT_EQ(slot.upMax, 5120.0);
}

TEST(NetworkInterfaces, CountersPast4GiBGiveTheirRate) {
    NetworkBench net;
    net.Add(2, InterfaceTypeEthernet, MacA, OperStatusOperational);
    // The last reading lies 200 past 2^32 and the others 296 before it, so the rate is 496; a
    // 32-bit counter would have wrapped to 200.
    const uint64_t readings[] = {4294967000u, 4294967000u, 4294967000u, 4294967000u,
                                 4294967296u + 200u};
    for (uint64_t reading : readings) {
        net.system.interfaceRows[0].inOctets = reading;
        net.Tick();
    }
    const InterfaceSlot& slot = *net.SlotOf("00:1a:2b:3c:4d:5e");
    EXPECT_EQ(slot.downHistory[slot.historyIndex], 496.0);
    EXPECT_EQ(slot.inOctets, 4294967496u);
}

// A device made again, or a counter reset, starts a new count: no rate comes
// from the old device's counters, nothing enters the maximum, and four ticks
// later the rate is the new device's traffic again.
TEST(NetworkInterfaces, ACountThatStartsAgainGivesNoSpike) {
    // In the first case the index stays and the falling counter tells of the restart. In the
    // second the counter rises, so the new index has to tell: counted on, the first rate would be
    // 900000 - 1200 = 898800 and would lift the maximum to 901120.
    const struct {
        const char* what;
        uint64_t before, after;
        uint32_t indexAfter;
    } cases[] = {
        {"counter reset", 5'000'000'000u, 1000, 2},
        {"made again with a new index", 1000, 900'000, 9},
        {"made again, counting down", 5'000'000'000u, 0, 9},
    };
    for (const auto& c : cases) {
        NetworkBench net;
        net.Add(2, InterfaceTypeEthernet, MacA, OperStatusOperational);
        InterfaceRow& row = net.system.interfaceRows[0];
        for (int k = 0; k < 6; ++k) {
            row.outOctets = c.before + 100u * k;
            net.Tick();
        }
        std::vector<double> rates;
        for (int k = 0; k < 6; ++k) {
            // Both tables get the new index, since an address row is joined to its interface row
            // by it.
            row.ifIndex = c.indexAfter;
            net.system.ipRows[0].ifIndex = c.indexAfter;
            row.outOctets = c.after + 10u * k;
            net.Tick();
            const InterfaceSlot& slot = *net.SlotOf("00:1a:2b:3c:4d:5e");
            rates.push_back(slot.upHistory[slot.historyIndex]);
            EXPECT_EQ(slot.upMax, 5120.0) << c.what;
        }
        // The first four new readings give no rate; from the fifth on it is 4 x 10 = 40.
        EXPECT_EQ(rates, (std::vector<double>{0, 0, 0, 0, 40, 40})) << c.what;
    }
}

TEST(NetworkInterfaces, InterfacesWithoutAHardwareAddressAreKeyedByName) {
    NetworkBench net;
    constexpr std::array<uint8_t, 6> None{};
    auto add = [&](uint32_t index, uint32_t type, std::string_view name, uint32_t length) {
        net.system.ipRows.push_back({0x0100000A + (index << 24), index, 0x00FFFFFF});
        InterfaceRow row = MakeInterfaceRow(index, type, None, name, OperStatusOperational);
        row.physAddrLength = length;
        net.system.interfaceRows.push_back(row);
    };
    add(1, InterfaceTypeLoopback, "lo", 6);  // the loopback's address is all zeros
    add(5, InterfaceTypeOther, "wg0", 0);
    add(6, InterfaceTypeOther, "tun0", 0);
    add(7, InterfaceTypePpp, "ppp0", 0);
    net.Add(2, InterfaceTypeEthernet, MacA, OperStatusOperational);
    for (int k = 0; k < 5; ++k) {
        // Row 1 is wg0. It reads 0 to 4000 over the five ticks, and the fifth gives 4000 - 0.
        net.system.interfaceRows[1].outOctets = 1000u * k;
        net.Tick();
    }
    for (const char* name : {"lo", "wg0", "tun0", "ppp0"}) {
        const InterfaceSlot* slot = net.SlotOf(name);
        ASSERT_NE(slot, nullptr) << name;
        EXPECT_EQ(slot->present, 1) << name;
        EXPECT_EQ(slot->keyedByName, 1) << name;
        EXPECT_EQ(slot->description, name);
        EXPECT_EQ(slot->selected, 0) << name;  // shown once the user picks it
    }
    EXPECT_EQ(net.SlotOf("wg0")->upHistory[net.SlotOf("wg0")->historyIndex], 4000.0);
    EXPECT_EQ(net.SlotOf("00:1a:2b:3c:4d:5e")->keyedByName, 0);
    // No slot is keyed by the zero address, or the four interfaces would share one key.
    EXPECT_EQ(net.SlotOf("00:00:00:00:00:00"), nullptr);
}

TEST(NetworkInterfaces, SingleRateOf5121GivesMaximum10240) {
    NetworkBench net;
    net.Add(2, InterfaceTypeEthernet, MacA, OperStatusOperational);
    // The fifth reading is compared with the first, 5131 - 10 = 5121, just over one step of 5120.
    const uint32_t readings[] = {10, 10, 10, 10, 10 + 5121};
    for (uint32_t reading : readings) {
        net.system.interfaceRows[0].outOctets = reading;
        net.Tick();
    }
    EXPECT_EQ(net.SlotOf("00:1a:2b:3c:4d:5e")->upMax, 10240.0);
}

TEST(NetworkInterfaces, MaximaAreTakenAfreshEveryTenMinutes) {
    NetworkBench net;
    net.Add(2, InterfaceTypeEthernet, MacA, OperStatusOperational);
    net.tick = 2395;
    const uint32_t readings[] = {10, 20, 30, 40, 50};  // rate 40 at ticks 2399 and 2400
    for (uint32_t reading : readings) {
        net.system.interfaceRows[0].outOctets = reading;
        net.Tick();
    }
    InterfaceSlot& slot = *net.SlotOf("00:1a:2b:3c:4d:5e");
    // Far above the rates in the history, so it goes only if the maximum is rebuilt from them; the
    // rate of 40 at tick 2400 then gives 5120.
    slot.upMax = 51200.0;  // an old burst
    net.tick = 2400;
    net.system.interfaceRows[0].outOctets = 60;
    net.Tick();
    EXPECT_EQ(slot.upMax, 5120.0);
}

TEST(NetworkInterfaces, NewAdapterIsSelectedOnlyWhenOperationalEthernet) {
    const struct {
        uint32_t type, operStatus;
        int32_t selected;
    } cases[] = {{InterfaceTypeEthernet, OperStatusOperational, 1},
                 {InterfaceTypeEthernet, OperStatusConnecting, 1},
                 {InterfaceTypeEthernet, OperStatusNonOperational, 0},
                 {InterfaceTypeLoopback, OperStatusOperational, 0},
                 {InterfaceTypeWireless, OperStatusOperational, 0}};
    for (const auto& c : cases) {
        NetworkBench net;
        net.Add(3, c.type, MacA, c.operStatus);
        net.Tick();
        const InterfaceSlot* slot = net.SlotOf("00:1a:2b:3c:4d:5e");
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->present, 1);
        EXPECT_EQ(slot->selected, c.selected) << c.type << "/" << c.operStatus;
    }
}

TEST(NetworkInterfaces, NewAdapterTakesTheLeastRecentlySeenFreeSlot) {
    NetworkBench net;
    const int64_t seen[] = {500, 200, 900, 200, 700};
    for (int k = 0; k < 5; ++k) {
        InterfaceSlot& slot = net.store->interfaces[k];
        slot.macText = "02:00:00:00:00:0" + std::to_string(k);
        slot.lastSeen = seen[k];
        slot.selected = 1;
        slot.upMax = 99.0;
    }
    // The other slots get a later time, or one of them could be the oldest and be taken instead.
    for (int k = 5; k < InterfaceSlotCount; ++k) net.store->interfaces[k].lastSeen = 1000;
    // A new loopback is not selected by itself, so a selection found later could come only from
    // the old adapter.
    net.Add(4, InterfaceTypeLoopback, MacA, OperStatusOperational);
    net.Tick();
    const InterfaceSlot* slot = net.SlotOf("00:1a:2b:3c:4d:5e");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(net.SlotOf("02:00:00:00:00:01"), nullptr);  // first of the two oldest
    EXPECT_NE(net.SlotOf("02:00:00:00:00:03"), nullptr);
    EXPECT_EQ(slot->selected, 0);  // the old selection went with the old adapter
    EXPECT_EQ(slot->upMax, 0.0);
    EXPECT_EQ(slot->lastSeen, net.system.unixTime - 1);
}

TEST(NetworkInterfaces, KnownAddressKeepsItsSlotAndSelection) {
    NetworkBench net;
    InterfaceSlot& stored = net.store->interfaces[6];
    stored.macText = "02:00:00:00:00:bb";
    // A new adapter of this kind would be selected, so a 0 after the tick shows that the stored
    // choice was kept.
    stored.selected = 0;
    stored.lastSeen = 5;
    net.Add(9, InterfaceTypeEthernet, MacB, OperStatusOperational);
    net.Tick();
    // The slot was filled at position 6 but the sort moves it, so it is looked up again instead of
    // read through the old reference.
    const InterfaceSlot* slot = net.SlotOf("02:00:00:00:00:bb");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->selected, 0);  // the user's choice beats auto-selection
    EXPECT_EQ(slot->ifIndex, 9u);
    EXPECT_EQ(slot, &net.store->interfaces[0]);  // sorted first by its index
}

TEST(NetworkInterfaces, OnlyAdaptersWithAnAddressRowAndInterfaceRowGetSlots) {
    NetworkBench net;
    net.system.interfaceRows.push_back(
        MakeInterfaceRow(5, InterfaceTypeEthernet, MacB, "no address", OperStatusOperational));
    net.system.ipRows.push_back({0x0200000A, 77, 0x00FFFFFF});  // no interface row 77
    net.Add(2, InterfaceTypeEthernet, MacA, OperStatusOperational);
    net.Tick();
    EXPECT_EQ(net.SlotOf("02:00:00:00:00:bb"), nullptr);
    int present = 0;
    for (const InterfaceSlot& slot : net.store->interfaces) present += slot.present;
    EXPECT_EQ(present, 1);
}

TEST(NetworkInterfaces, SecondAddressOfAnAdapterDoesNotAdvanceItTwice) {
    NetworkBench net;
    net.Add(2, InterfaceTypeEthernet, MacA, OperStatusOperational, 0x0500A8C0);
    net.system.ipRows.push_back({0x0600A8C0, 2, 0x00FFFFFF});
    net.Tick();
    const InterfaceSlot& slot = *net.SlotOf("00:1a:2b:3c:4d:5e");
    // One step for the tick, though two address rows name the adapter; a second step would shorten
    // the time the rates cover.
    EXPECT_EQ(slot.ringPos, 1);
    EXPECT_EQ(slot.ipAddress, 0x0500A8C0u + (2u << 24));  // the first row's address
}

TEST(NetworkInterfaces, TwentyFirstAdapterGetsNoSlot) {
    NetworkBench net;
    // The last byte is k, so in hexadecimal the twentieth key ends in 14 and the twenty-first in
    // 15. By then the slots are taken by adapters seen in this same tick, and none is free.
    for (uint32_t k = 1; k <= 21; ++k) {
        net.Add(k, InterfaceTypeEthernet, {0x02, 0, 0, 0, 0, static_cast<uint8_t>(k)},
                OperStatusOperational);
    }
    net.Tick();
    EXPECT_NE(net.SlotOf("02:00:00:00:00:14"), nullptr);
    EXPECT_EQ(net.SlotOf("02:00:00:00:00:15"), nullptr);
}

TEST(NetworkInterfaces, FailedTableFetchShowsNothing) {
    NetworkBench net;
    net.Add(2, InterfaceTypeEthernet, MacA, OperStatusOperational);
    net.Tick();
    for (int which = 0; which < 2; ++which) {
        net.system.ipTableResult = which == 0 ? 0 : 1;
        net.system.interfaceTableResult = which == 1 ? 0 : 1;
        EXPECT_EQ(net.Tick(), 0);
        // The slot keeps its key and can still be found; it is just no longer present.
        EXPECT_EQ(net.SlotOf("00:1a:2b:3c:4d:5e")->present, 0);
        EXPECT_EQ(FindInterfaceByNumber(*net.store, 1), nullptr);
    }
}

TEST(NetworkInterfaces, SlotsSortByIndexWithEmptyIndexesLast) {
    NetworkBench net;
    net.store->interfaces[0].macText = "02:00:00:00:00:aa";  // an old adapter, index 7
    // Shares index 7 with MacB but is not in the tables, so the tie between them is settled by
    // which was seen last.
    net.store->interfaces[0].ifIndex = 7;
    net.store->interfaces[0].lastSeen = 100;
    net.Add(7, InterfaceTypeEthernet, MacB, OperStatusOperational);
    net.Add(3, InterfaceTypeEthernet, MacA, OperStatusOperational);
    net.Tick();
    const auto& slots = net.store->interfaces;
    EXPECT_EQ(slots[0].macText, "00:1a:2b:3c:4d:5e");
    EXPECT_EQ(slots[1].macText, "02:00:00:00:00:bb");  // seen now: before the old index 7
    EXPECT_EQ(slots[2].macText, "02:00:00:00:00:aa");
    // Index 0 marks a slot without an index; in plain number order it would come first.
    EXPECT_EQ(slots[3].ifIndex, 0u);
}

TEST(NetworkInterfaces, OperationalAdapterTakesThePlaceOfAnIdleOne) {
    NetworkBench net;
    net.store->interfaces[0].macText = "00:1a:2b:3c:4d:5e";  // both chosen by the user
    net.store->interfaces[0].selected = 1;
    net.store->interfaces[1].macText = "02:00:00:00:00:bb";
    net.store->interfaces[1].selected = 1;
    net.Add(1, InterfaceTypeEthernet, MacA, OperStatusNonOperational);
    net.Add(2, InterfaceTypeEthernet, MacB, OperStatusOperational);
    // With room for one, the idle adapter 1 comes first by index but yields to the operational
    // adapter 2.
    net.Tick(1);
    const InterfaceSlot* shown = FindInterfaceByNumber(*net.store, 1);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->macText, "02:00:00:00:00:bb");
    // Its place among the selected adapters stays second, while its number on display is 1.
    EXPECT_EQ(shown->selectedOrdinal, 2);
    EXPECT_EQ(net.SlotOf("00:1a:2b:3c:4d:5e")->displayed, 0);
    EXPECT_EQ(FindInterfaceByNumber(*net.store, 2), nullptr);
}

TEST(NetworkInterfaces, DisplayFollowsTheSkinsInterfaceCount) {
    const struct {
        int32_t shown;
        int displayed;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {5, 3}};
    for (const auto& c : cases) {
        NetworkBench net;
        for (uint32_t k = 1; k <= 3; ++k) {
            net.Add(k, InterfaceTypeEthernet, {0x02, 0, 0, 0, 0, static_cast<uint8_t>(k)},
                    OperStatusOperational);
        }
        net.Tick(c.shown);
        int displayed = 0;
        for (const InterfaceSlot& slot : net.store->interfaces) {
            displayed += slot.displayed;
            // The running count already includes this slot, so it is the number to expect: 1 for
            // the first displayed slot, 2 for the next, and 0 for one not displayed.
            EXPECT_EQ(slot.number, slot.displayed ? displayed : 0);
        }
        EXPECT_EQ(displayed, c.displayed) << c.shown;
    }
}

}  // namespace
}  // namespace ostrel::test
