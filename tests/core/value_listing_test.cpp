/*
 * Checks that a metric store written out as text by ListValues and read back by ApplyFixedValues
 * gives labels the same text as before. Both tests start from SampledStore, which is filled by
 * hand with ordinary values and awkward ones, such as a missing reading or an unknown link speed.
 * TextOf renders a label against either store, so the round trip is judged mostly by what a label
 * shows. The second test looks at the listing itself, at its comment lines and at the entries it
 * must not contain.
 */
#include "metrics/value_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metrics/fixed_values.h"
#include "render/label_content.h"
#include "skin/skin.h"
#include "support/fresh_store.h"

namespace ostrel::test {
namespace {

// A store as a few ticks on a machine leave it: a wired interface, a tunnel
// without an address or a known speed, two drives, 64 processors.
std::unique_ptr<MetricStore> SampledStore() {
    auto store = FreshStore();
    store->userName = "alice";
    store->computerName = "HOST";
    store->localTime = LocalTime{2026, 12, 3, 30, 11, 20, 5, 0};
    // The CPU histories are filled only at entry 2, the one their index names, so a reader that
    // ignores the index finds whatever FreshStore left in the others.
    store->cpuHistoryIndex = 2;
    store->cpuHistory[2] = 37;
    for (int k = 0; k <= 64; ++k) {
        ProcessorCounter& counter = store->processorCounters[k];
        counter.counter = static_cast<CounterHandle>(k + 1);
        counter.historyIndex = 2;
        // Slot 0 has a fraction to show whether decimals survive. Slots 1 to 64 get different
        // readings, as 101 is prime, so a value that lands in the wrong slot shows up: slot 41
        // holds 280 % 101 = 78.
        counter.history[2] = k == 0 ? 36.875 : (7 * (k - 1)) % 101;
    }
    store->processorCounters[5].history[2] = NoValueMark;  // no reading yet
    store->memoryHistoryIndex = 2;
    // The used percentages below agree with these sizes: 16 - 9.5 leaves 6.5 used, which is 40.625
    // % of 16, and for the page file 20 - 13.5 leaves 6.5, which is 32.5 % of 20.
    store->physicalTotal = 16.0 * (1 << 30);
    store->physicalAvail = 9.5 * (1 << 30);
    store->physicalUsedHistory[2] = 40.625;
    store->pagefileTotal = 20.0 * (1 << 30);
    store->pagefileAvail = 13.5 * (1 << 30);
    store->pagefileUsedHistory[2] = 32.5;
    store->diskBytesPerSec = 1536;
    store->diskReadBytesPerSec = 1024;
    store->diskWriteBytesPerSec = 512;
    store->batteryHistory[0] = -1;
    store->powerStatus = PowerStatus{AcLineOnline, BatteryFlagNoBattery, BatteryPercentUnknown, 0,
                                     BatteryTimeUnknown, BatteryTimeUnknown};

    InterfaceSlot& eth = store->interfaces[0];
    eth = InterfaceSlot{};
    ClearInterfaceSlot(eth);
    eth.selected = eth.present = eth.displayed = 1;
    eth.number = eth.selectedOrdinal = 1;
    eth.description = "enp1s0f0";
    eth.macText = "3c:ec:ef:12:34:56";
    eth.ipAddress = 0x0501A8C0;
    eth.subnetMask = 0x00FFFFFF;
    // This speed and the octet counts below do not fit in 32 bits, so a listing or a reader that
    // narrowed them would fail the comparison.
    eth.speed = 10'000'000'000u;
    eth.operStatus = OperStatusOperational;
    eth.outOctets = 9'876'543'210'123u;
    eth.inOctets = 123'456'789'012u;
    eth.historyIndex = 3;
    eth.upHistory[3] = 123456.5;
    eth.downHistory[3] = 7e9;
    // The peaks differ from the current rates, so a label that mixed up the two would show it.
    eth.upMax = 125440;
    eth.downMax = 7'000'002'560;

    InterfaceSlot& wg = store->interfaces[1];
    ClearInterfaceSlot(wg);
    wg.selected = wg.present = wg.displayed = 1;
    wg.number = wg.selectedOrdinal = 2;
    wg.description = wg.macText = "wg0";
    // With keyedByName set, macText holds the interface's name and not a hardware address, which
    // is why the listing must leave MacAddr:2 empty.
    wg.keyedByName = 1;
    // The listing writes an unknown speed as -1.
    wg.speed = LinkSpeedUnknown;
    wg.operStatus = OperStatusOperational;
    wg.outOctets = 7'516'192'768u;
    wg.historyIndex = 1;
    wg.upHistory[1] = 0;
    wg.downHistory[1] = 2048;

    // Slots go by letter with A at 0, so C is slot 2 and E slot 4, while a label selects a drive
    // by the third field, here 1 and 2. The sizes are free, then total, and the last number is the
    // used share: (102.7 - 19.6) / 102.7 is about 80.915 %.
    store->drives[2] = DriveSlot{1, 1, 1, "C", "", 19.6 * 1e9, 102.7 * 1e9, 80.915287244401168};
    store->drives[4] = DriveSlot{1, 1, 2, "E", "Data", 31699968, 52685824, 39.83};
    return store;
}

// Gives "(nothing)" when the label code does not return 1, so a label that yields no text is not
// mistaken for one whose text is empty.
std::string TextOf(const MetricStore& store, FunctionCode function, int selector,
                   const char* format, UnitCode unit) {
    LabelElement label;
    label.function = function;
    label.selector = selector;
    label.format = format;
    label.unit = unit;
    std::string text;
    return MakeLabelText(label, store, MaxSpeedMode::Auto, text) == 1 ? text : "(nothing)";
}

TEST(ValueListing, ReadBackItGivesEveryLabelTheSameText) {
    const auto store = SampledStore();
    const std::string listing = ListValues(*store, 1234, [](char letter) {
        return letter == 'C' ? std::string("on /") : std::string("on /data");
    });
    // The copy begins as SampledStore's own store did, from FreshStore, so whatever was set there
    // can reach the copy only through the listing.
    auto copy = FreshStore();
    int32_t tick = 0;
    std::string problem;
    ASSERT_EQ(ApplyFixedValues(listing, *copy, tick, problem), 1) << problem << "\n" << listing;
    EXPECT_EQ(tick, 1234);

    using F = FunctionCode;
    using U = UnitCode;
    // Some labels ask for what is not there: processor 5 has no reading, and processor 65,
    // interface 3 and drive 3 were never filled. Both stores must answer alike for these too.
    // Formats with several decimals catch a value that was rounded when written.
    const struct {
        F function;
        int selector;
        const char* format;
        UnitCode unit;
    } labels[] = {
        {F::Date, 0, "{yyyy}-{mm}-{dd} {hh24}:{nn}:{ss}", U::None},
        {F::UserName, 0, "{@}", U::None},        {F::ComputerName, 0, "{@}", U::None},
        {F::CpuUsage, -1, "{#}", U::None},       {F::CpuUsage, 0, "{#.###}", U::None},
        {F::CpuUsage, 5, "{#}", U::None},        {F::CpuUsage, 41, "{#}", U::None},
        {F::CpuUsage, 64, "{#}", U::None},       {F::CpuUsage, 65, "{#}", U::None},
        {F::MemoryUsed, 0, "{#}", U::Byte},      {F::MemoryTotal, 0, "{#}", U::Byte},
        {F::MemoryFreePercent, 0, "{#.###}", U::None},
        {F::PagefileUsed, 0, "{#}", U::Byte},    {F::VirtualTotal, 0, "{#}", U::Byte},
        {F::BatteryLife, 0, "{#}", U::None},
        {F::InterfaceName, 1, "{@}", U::None},   {F::InterfaceName, 2, "{@}", U::None},
        {F::InterfaceNo, 2, "{#}", U::None},     {F::IpAddr, 1, "{@}", U::None},
        {F::SubnetMask, 1, "{@}", U::None},      {F::MacAddr, 1, "{@}", U::None},
        {F::MacAddr, 2, "{@}", U::None},         {F::NetSpeed, 1, "{#}", U::Byte},
        {F::NetSpeed, 2, "{#}", U::Byte},        {F::NetworkUp, 1, "{#.#}", U::Byte},
        {F::NetworkDown, 1, "{#}", U::Byte},     {F::NetworkUpMax, 1, "{#}", U::Byte},
        {F::NetworkDownMax, 1, "{#}", U::Byte},  {F::NetworkUpTotal, 1, "{#}", U::Byte},
        {F::NetworkDownTotal, 1, "{#}", U::Byte}, {F::NetworkUpTotal, 2, "{#}", U::Byte},
        {F::NetworkDown, 2, "{#}", U::Byte},     {F::NetworkUp, 3, "{#}", U::Byte},
        {F::Drive, 1, "{@}", U::None},           {F::Drive, 2, "{@}", U::None},
        {F::VolumeLabel, 2, "{@}", U::None},     {F::DiskUsed, 1, "{#}", U::Byte},
        {F::DiskFree, 2, "{#}", U::Byte},        {F::DiskTotal, 1, "{#}", U::Byte},
        {F::DiskUsedPercent, 1, "{#.####}", U::None}, {F::DiskFreePercent, 2, "{#.##}", U::None},
        {F::Drive, 3, "{@}", U::None},
    };
    for (const auto& c : labels) {
        EXPECT_EQ(TextOf(*copy, c.function, c.selector, c.format, c.unit),
                  TextOf(*store, c.function, c.selector, c.format, c.unit))
            << FunctionName(c.function) << ":" << c.selector;
    }
    // The table has no label for the disk write rate, so the field is compared directly, as are
    // two fields of the battery status.
    EXPECT_EQ(copy->diskWriteBytesPerSec, 512.0);
    EXPECT_EQ(copy->powerStatus.BatteryFlag, BatteryFlagNoBattery);
    EXPECT_EQ(copy->powerStatus.BatteryLifeTime, BatteryTimeUnknown);
}

TEST(ValueListing, NamesEachInterfaceAndDriveAndLeavesOutWhatASlotLacks) {
    const auto store = SampledStore();
    // Drive C gets an empty place, and its expected line then ends right after the colon, with no
    // space left behind.
    const std::string listing =
        ListValues(*store, 0, [](char letter) { return letter == 'E' ? "on /data" : ""; });
    // "CpuUsage:64=" comes without a value, as it only has to show that the last processor is
    // listed.
    for (const char* line : {"; interface 1: enp1s0f0\n", "; interface 2: wg0 (no hardware address)\n",
                             "NetSpeed:1=10000000000\n", "NetSpeed:2=-1\n",
                             "NetworkUpTotal:1=9876543210123\n", "; drive 1 is C:\n",
                             "; drive 2 is E: on /data\n", "Drive:2=E\n", "CpuUsage:64=",
                             "CpuUsage=37\n", "MacAddr:1=3c:ec:ef:12:34:56\n"}) {
        EXPECT_NE(listing.find(line), std::string::npos) << line << "\n" << listing;
    }
    // The line break belongs to the search: without it "MacAddr:2=wg0" would match as well.
    EXPECT_NE(listing.find("MacAddr:2=\n"), std::string::npos);  // keyed by name: none to show
    EXPECT_EQ(listing.find("CpuUsage:65="), std::string::npos);  // no such processor
    EXPECT_EQ(listing.find("InterfaceName:3="), std::string::npos);
    EXPECT_EQ(listing.find("Drive:3="), std::string::npos);
}

}  // namespace
}  // namespace ostrel::test
