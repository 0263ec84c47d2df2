/*
 * Feeds hand-built Windows records and counter values to the functions that turn them into
 * readings, and compares the results with figures worked out by hand. Most cases need no hardware,
 * since the input structs and instance lists are filled in the test itself; the DXGI listing case
 * alone asks the running system. Small builders zero a struct and set the fields a case depends
 * on. Output vectors often start with a stale entry, or are used again with empty input, to prove
 * that each call replaces what was there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/win32/damped_load.h"
#include "platform/win32/dxgi_adapter_memory.h"
#include "platform/win32/pdh_disk_counters.h"
#include "platform/win32/pdh_gpu_counters.h"
#include "platform/win32/pdh_processor_clocks.h"
#include "platform/win32/power_processor_clocks.h"
#include "platform/win32/unicast_ipv6.h"
#include "platform/win32/wlan_readings.h"

namespace ostrel::test {
namespace {

TEST(DampedLoad, StartsAtTheFirstCountAndMovesAsLinuxDampsIt) {
    DampedLoad load;
    EXPECT_FALSE(load.started());
    load.Add(2.0, 123.0);  // no earlier reading: the time says nothing
    EXPECT_TRUE(load.started());
    EXPECT_DOUBLE_EQ(load.load1(), 2.0);
    EXPECT_DOUBLE_EQ(load.load15(), 2.0);

    // Five seconds of 0: Linux's own step, exp(-5/60) of the old average kept.
    load.Add(0.0, 5.0);
    // The three averages differ only in their window of 60, 300 or 900 seconds. After five seconds
    // of zero load the 2.0 has fallen to about 1.840, 1.967 and 1.989.
    EXPECT_NEAR(load.load1(), 2.0 * std::exp(-5.0 / 60.0), 1e-12);
    EXPECT_NEAR(load.load5(), 2.0 * std::exp(-5.0 / 300.0), 1e-12);
    EXPECT_NEAR(load.load15(), 2.0 * std::exp(-5.0 / 900.0), 1e-12);

    // Readings a second apart give the same curve as one five seconds later.
    DampedLoad often;
    often.Add(2.0, 0.0);
    // The decay has to depend on the elapsed time and not on the number of calls: exp(-1/60)
    // applied five times is exp(-5/60), so both objects end at the same value.
    for (int i = 0; i < 5; ++i) often.Add(0.0, 1.0);
    EXPECT_NEAR(often.load1(), load.load1(), 1e-12);

    // A clock that went back changes nothing.
    const double before = load.load1();
    load.Add(50.0, -3.0);
    EXPECT_DOUBLE_EQ(load.load1(), before);
    // An hour of four busy threads: the one-minute average is there, the others on their way.
    for (int i = 0; i < 3600; ++i) load.Add(4.0, 1.0);
    // What is left of the old value after 3600 seconds is exp(-60) for the first average, far
    // below the tolerance, but exp(-12) for the second and exp(-4), about 0.018, for the third.
    // Both of those started below 4, so they are still approaching it from below, the slowest
    // furthest behind.
    EXPECT_NEAR(load.load1(), 4.0, 1e-9);
    EXPECT_LT(load.load15(), load.load5());
    EXPECT_LT(load.load5(), 4.0);
}

TEST(PowerProcessorClocks, GivesEachProcessorsCurrentClockOrNone) {
    // The third field is the one that must come out. The second and fourth are 3000 in both
    // records, so taking either by mistake would give 3000 for the second processor instead of
    // 800.
    const ProcessorPowerRecord two[] = {{0, 3000, 2400, 3000, 1, 0}, {1, 3000, 800, 3000, 1, 1}};
    std::vector<double> mhz{1.0};
    ASSERT_TRUE(ClocksFromPowerRecords(two, mhz));
    EXPECT_EQ(mhz, (std::vector<double>{2400.0, 800.0}));

    // One processor without a clock fails the whole call and empties the output. A shorter list
    // would shift the later entries to the wrong processors.
    const ProcessorPowerRecord unknown[] = {{0, 3000, 2400, 3000, 1, 0}, {1, 3000, 0, 3000, 1, 1}};
    EXPECT_FALSE(ClocksFromPowerRecords(unknown, mhz));
    EXPECT_TRUE(mhz.empty());
    EXPECT_FALSE(ClocksFromPowerRecords({}, mhz));
}

TEST(PdhProcessorClocks, TheRatedClockTimesThePerformanceShareInProcessorOrder) {
    // Names are "group,processor", and the two lists come in different orders, so values have to
    // be paired by name. The "_Total" entries, overall and per group, are sums and not processors,
    // and must not appear in the result.
    const std::vector<PdhInstanceValue> frequency = {
        {"_Total", 3000, 0}, {"0,_Total", 3000, 0}, {"1,0", 2000, 0},
        {"0,10", 3000, 0},   {"0,2", 3000, 0},      {"0,1", 3000, 0}, {"0,3", 0, 0},
    };
    const std::vector<PdhInstanceValue> performance = {
        {"0,1", 50, 0}, {"0,2", 140, 0}, {"0,10", 100, 0}, {"1,0", 25, 0}, {"0,3", 100, 0},
        {"_Total", 90, 0},
    };
    std::vector<double> mhz{7.0};
    // Each result is frequency times performance / 100: 3000 at 50 gives 1500, 3000 at 140 gives
    // 4200, 2000 at 25 gives 500. Shares above 100 are kept. Sorting is by number, as text order
    // would put "0,10" before "0,2".
    ASSERT_TRUE(ClocksFromPerformance(frequency, performance, mhz));
    // 0,1 halved; 0,2 boosting; 0,10 after 0,2; group 1 last; 0,3 without a rated clock left out.
    EXPECT_EQ(mhz, (std::vector<double>{1500.0, 4200.0, 3000.0, 500.0}));
    EXPECT_FALSE(ClocksFromPerformance(frequency, {}, mhz));
    EXPECT_TRUE(mhz.empty());
}

// Builds a connected interface's attributes. The name is copied without a length check, so it must
// fit the 32 bytes of ucSSID. The receive rate is set to 1 so that a reader taking it instead of
// the transmit rate would be noticed.
WLAN_CONNECTION_ATTRIBUTES Connection(const char* ssid, ULONG quality, ULONG txKbps) {
    WLAN_CONNECTION_ATTRIBUTES c{};
    c.isState = wlan_interface_state_connected;
    c.wlanAssociationAttributes.dot11Ssid.uSSIDLength = static_cast<ULONG>(std::strlen(ssid));
    std::memcpy(c.wlanAssociationAttributes.dot11Ssid.ucSSID, ssid, std::strlen(ssid));
    c.wlanAssociationAttributes.wlanSignalQuality = quality;
    c.wlanAssociationAttributes.ulTxRate = txKbps;
    c.wlanAssociationAttributes.ulRxRate = 1;
    return c;
}

TEST(WlanReadings, NameSignalAndRateOfAConnectedInterface) {
    const WLAN_CONNECTION_ATTRIBUTES home = Connection("Caf\xC3\xA9 net", 70, 866700);
    const LONG rssi = -58;
    const WifiReading withRssi = WifiReadingFrom(7, &home, &rssi);
    EXPECT_EQ(withRssi.ifIndex, 7u);
    EXPECT_EQ(withRssi.ssid, "Caf\xC3\xA9 net");
    EXPECT_DOUBLE_EQ(withRssi.signalDbm, -58.0);
    // The driver's rate is in kbit/s and the reading in bit/s: 866700 * 1000 = 866.7e6.
    EXPECT_DOUBLE_EQ(withRssi.bitRate, 866.7e6);

    // Without an RSSI (or a driver's 0 for none), the quality's line: 70 is -65 dBm.
    const LONG none = 0;
    // The fallback line is quality / 2 - 100, so 70 gives -65. The cast gives both list elements
    // the same pointer type, which the braced list needs.
    for (const LONG* r : {static_cast<const LONG*>(nullptr), &none}) {
        EXPECT_DOUBLE_EQ(WifiReadingFrom(7, &home, r).signalDbm, -65.0);
    }
    // A quality above 100 is outside the scale and a rate of 0 means none is known; both become
    // NaN rather than a plausible-looking figure.
    const WLAN_CONNECTION_ATTRIBUTES slow = Connection("x", 101, 0);
    const WifiReading odd = WifiReadingFrom(1, &slow, nullptr);
    EXPECT_TRUE(std::isnan(odd.signalDbm));
    EXPECT_TRUE(std::isnan(odd.bitRate));

    // A 32-byte name has no terminating zero; a longer length is held to 32.
    WLAN_CONNECTION_ATTRIBUTES full = Connection("", 50, 1000);
    // Filling all 32 bytes leaves no zero to stop at, and the length of 40 set next goes past the
    // array, so the reader has to limit the length itself.
    std::memset(full.wlanAssociationAttributes.dot11Ssid.ucSSID, 'a', 32);
    full.wlanAssociationAttributes.dot11Ssid.uSSIDLength = 40;
    EXPECT_EQ(WifiReadingFrom(1, &full, nullptr).ssid, std::string(32, 'a'));
}

TEST(WlanReadings, AnInterfaceWithoutAConnectionHasNoNameAndNoFigures) {
    WLAN_CONNECTION_ATTRIBUTES associating = Connection("Home", 80, 1000);
    // Name, quality and rate are still filled in, so the state alone must make the reader drop
    // them. A null pointer gives the same result, and the interface index is kept in both cases.
    associating.isState = wlan_interface_state_associating;
    for (const WLAN_CONNECTION_ATTRIBUTES* c : {static_cast<WLAN_CONNECTION_ATTRIBUTES*>(nullptr),
                                                &associating}) {
        const WifiReading r = WifiReadingFrom(3, c, nullptr);
        EXPECT_EQ(r.ifIndex, 3u);
        EXPECT_TRUE(r.ssid.empty());
        EXPECT_TRUE(std::isnan(r.signalDbm));
        EXPECT_TRUE(std::isnan(r.bitRate));
    }
}

// Puts head at the front of the address and last in byte 15, with zeros between. The copy is
// unchecked, so head may hold at most 16 bytes.
sockaddr_in6 Address(std::initializer_list<unsigned char> head, unsigned char last) {
    sockaddr_in6 a{};
    a.sin6_family = AF_INET6;
    std::copy(head.begin(), head.end(), a.sin6_addr.s6_addr);
    a.sin6_addr.s6_addr[15] = last;
    return a;
}

TEST(UnicastIpv6, TellsGlobalAddressesFromTheOthers) {
    const struct {
        sockaddr_in6 address;
        bool global;
    } cases[] = {
        {Address({0x20, 0x01, 0x0d, 0xb8}, 1), true},
        {Address({0xfd, 0x12}, 1), true},          // unique local, global scope on Linux
        {Address({}, 0), false},                   // ::
        {Address({}, 1), false},                   // ::1
        {Address({0xfe, 0x80}, 1), false},         // link-local
        {Address({0xfe, 0xbf}, 1), false},         // still fe80::/10
        {Address({0xfe, 0xc0}, 1), false},         // site-local
        {Address({0xff, 0x02}, 1), false},         // multicast
        {Address({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 192, 168, 1}, 2), false},
        {Address({}, 2), true},                    // ::2 is no special address
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsGlobalIpv6(c.address.sin6_addr.s6_addr), c.global)
            << static_cast<int>(c.address.sin6_addr.s6_addr[0]);
    }
}

MIB_UNICASTIPADDRESS_ROW Row(uint32_t ifIndex, const sockaddr_in6& address, NL_DAD_STATE dad,
                             NL_SUFFIX_ORIGIN suffix) {
    MIB_UNICASTIPADDRESS_ROW row{};
    row.Address.Ipv6 = address;
    row.InterfaceIndex = ifIndex;
    row.DadState = dad;
    row.SuffixOrigin = suffix;
    return row;
}

TEST(UnicastIpv6, ChoosesOneAddressPerInterfaceUnderTheInterfaceTablesIndex) {
    const sockaddr_in6 linkLocal = Address({0xfe, 0x80}, 1);
    // Interface 12 has three global candidates: the preferred one with a random suffix (::99) and
    // the deprecated one (::11) both lose to the preferred, non-random ::10. Interface 19 falls
    // back to its deprecated address because the other is still tentative. Interfaces 1 and 7 drop
    // out, having only loopback and a duplicate.
    const MIB_UNICASTIPADDRESS_ROW rows[] = {
        Row(12, linkLocal, IpDadStatePreferred, IpSuffixOriginLinkLayerAddress),
        Row(19, Address({0x20, 0x01, 0x0d, 0xb8, 0, 1}, 0x20), IpDadStateTentative, IpSuffixOriginManual),
        Row(12, Address({0x20, 0x01, 0x0d, 0xb8}, 0x99), IpDadStatePreferred, IpSuffixOriginRandom),
        Row(19, Address({0x20, 0x01, 0x0d, 0xb8, 0, 2}, 0x30), IpDadStateDeprecated, IpSuffixOriginManual),
        Row(12, Address({0x20, 0x01, 0x0d, 0xb8}, 0x10), IpDadStatePreferred, IpSuffixOriginLinkLayerAddress),
        Row(12, Address({0x20, 0x01, 0x0d, 0xb8}, 0x11), IpDadStateDeprecated, IpSuffixOriginManual),
        Row(1, Address({}, 1), IpDadStatePreferred, IpSuffixOriginManual),
        Row(7, Address({0x20, 0x01, 0x0d, 0xb8, 0, 3}, 1), IpDadStateDuplicate, IpSuffixOriginManual),
    };
    std::vector<Ipv6AddressRow> out{{5, "stale"}};
    GlobalIpv6Addresses(rows, out);
    ASSERT_EQ(out.size(), 2u);
    // In the order the interfaces first come with an address in use.
    EXPECT_EQ(out[0].ifIndex, 12u);
    EXPECT_EQ(out[0].text, "2001:db8::10");
    EXPECT_EQ(out[1].ifIndex, 19u);
    EXPECT_EQ(out[1].text, "2001:db8:2::30");
    GlobalIpv6Addresses({}, out);
    EXPECT_TRUE(out.empty());
}

TEST(PdhDiskCounters, PairsTheTotalsOfEachWholeDiskInDiskOrder) {
    // The third field carries the running byte total, which is what this reader uses. The shift by
    // 40 gives a total that does not fit in 32 bits.
    const std::vector<PdhInstanceValue> reads = {
        {"_Total", 0, 900}, {"10 F:", 0, 5}, {"2", 0, 1ll << 40},
        {"0 C:", 0, 700}, {"1 D: E:", 0, 300}, {"3 G:", 0, 8},
    };
    // The order differs from the reads, so pairing must go by name. The result is sorted by the
    // leading disk number, which puts "10 F:" after "2", and "_Total" is left out.
    const std::vector<PdhInstanceValue> writes = {
        {"0 C:", 0, 70}, {"1 D: E:", 0, 30}, {"2", 0, 2}, {"_Total", 0, 102}, {"10 F:", 0, 6},
    };
    std::vector<DiskCounterReading> out;
    DiskCountersFromInstances(reads, writes, out);
    ASSERT_EQ(out.size(), 4u);  // "3 G:" has no write total
    EXPECT_EQ(out[0].device, "0 C:");
    EXPECT_EQ(out[0].readBytes, 700u);
    EXPECT_EQ(out[0].writeBytes, 70u);
    EXPECT_EQ(out[1].device, "1 D: E:");
    EXPECT_EQ(out[2].device, "2");
    EXPECT_EQ(out[2].readBytes, uint64_t{1} << 40);
    EXPECT_EQ(out[3].device, "10 F:");
}

TEST(PdhGpuCounters, NamesTheAdapterOfEachInstance) {
    // The adapter's name runs from "luid_" through the digits after "phys_". Cutting off the
    // process and engine parts gives all instances of one adapter the same key; without digits
    // after "phys_" there is no name.
    EXPECT_EQ(GpuAdapterOf("pid_1234_luid_0x00000000_0x0000D1E5_phys_0_eng_3_engtype_Copy"),
              "luid_0x00000000_0x0000D1E5_phys_0");
    EXPECT_EQ(GpuAdapterOf("luid_0x00000000_0x0000D1E5_phys_12"), "luid_0x00000000_0x0000D1E5_phys_12");
    EXPECT_EQ(GpuAdapterOf("luid_0x00000000_0x0000D1E5_phys_"), "");
    EXPECT_EQ(GpuAdapterOf("_Total"), "");
}

TEST(DxgiAdapterMemory, ReadsTheLuidOfAnAdaptersName) {
    uint32_t high = 1;
    uint32_t low = 1;
    ASSERT_TRUE(ParseAdapterLuid("luid_0x00000001_0x0000D1e5_phys_0", high, low));
    EXPECT_EQ(high, 1u);
    EXPECT_EQ(low, 0xD1E5u);
    ASSERT_TRUE(ParseAdapterLuid("pid_4_luid_0x00000000_0xFFFFFFFF_phys_0_eng_0_engtype_3D", high, low));
    EXPECT_EQ(high, 0u);
    EXPECT_EQ(low, 0xFFFFFFFFu);
    // In turn: no 0x before the first number, only one number, no digits after 0x, and no LUID at
    // all.
    for (const char* broken : {"luid_00000000_0x1_phys_0", "luid_0x0_phys_0", "luid_0x_0x1", "_Total"}) {
        EXPECT_FALSE(ParseAdapterLuid(broken, high, low)) << broken;
    }
}

// Wine's DXGI lists its own adapter (or none without a display): whatever it
// lists has a size, and asking again about a listed adapter lists nothing anew.
TEST(DxgiAdapterMemory, ListsTheSystemsAdaptersOnce) {
    DxgiAdapterMemory memory;
    // Asks for a LUID no real adapter is expected to have. The result is copied so that it can be
    // compared with what the second call returns.
    const std::vector<AdapterMemorySize> first = memory.SizesFor({{0x7FFFFFFF, 0x7FFFFFFF, 0}});
    for (const AdapterMemorySize& size : first) EXPECT_GE(size.bytes, 0.0);
    if (first.empty()) GTEST_SKIP() << "no adapter";
    const std::vector<AdapterMemorySize>& again = memory.SizesFor({first.front()});
    ASSERT_EQ(again.size(), first.size());
    EXPECT_EQ(again.front().luidLow, first.front().luidLow);
}

TEST(PdhGpuCounters, AnAdaptersLoadIsItsBusiestEngineOverAllProcesses) {
    const char* a = "luid_0x00000000_0x0000A000_phys_0";
    const char* b = "luid_0x00000000_0x0000B000_phys_0";
    const auto engine = [](const char* pid, const char* adapter, const char* eng, double v) {
        return PdhInstanceValue{std::string(pid) + "_" + adapter + "_" + eng, v, 0};
    };
    // Values are first summed per engine over the processes, then the largest engine counts. B's
    // engine 0 has 30 + 25 = 55 and engine 4 has 40, so B is at 55 and not 95. A's 70 + 60 = 130
    // is held to 100, and the name without an adapter is ignored.
    const std::vector<PdhInstanceValue> engines = {
        engine("pid_10", b, "eng_0_engtype_3D", 30.0),
        engine("pid_11", b, "eng_0_engtype_3D", 25.0),   // same engine: 55
        engine("pid_10", b, "eng_4_engtype_VideoDecode", 40.0),
        engine("pid_10", a, "eng_0_engtype_3D", 70.0),
        engine("pid_12", a, "eng_0_engtype_3D", 60.0),   // past 100 by rounding: held
        {"garbage", 50.0, 0},
    };
    const std::vector<PdhInstanceValue> memory = {
        {std::string(b), 0, 512ll << 20},
        {"luid_0x00000000_0x0000C000_phys_0", 0, 0},  // a display-only adapter: no engines
    };
    // DXGI's sizes: B has 8 GiB, the display-only adapter none of its own.
    const std::vector<AdapterMemorySize> sizes = {{0, 0xB000, 8.0 * (1u << 30)}, {0, 0xC000, 0.0}};
    std::vector<GpuReading> out;
    GpusFromInstances(engines, memory, sizes, out);
    // The adapters come out as A, B, C although B is first in the input. A has engines but no
    // memory instance or size, so its memory figures are NaN. C has a memory instance but no
    // engines: its use is a real 0, its load NaN, and its size of 0 is reported as unknown.
    ASSERT_EQ(out.size(), 3u);
    EXPECT_DOUBLE_EQ(out[0].busyPercent, 100.0);
    EXPECT_TRUE(std::isnan(out[0].memoryUsed));
    EXPECT_TRUE(std::isnan(out[0].memoryTotal));
    EXPECT_DOUBLE_EQ(out[1].busyPercent, 55.0);
    EXPECT_DOUBLE_EQ(out[1].memoryUsed, 512.0 * (1 << 20));
    EXPECT_DOUBLE_EQ(out[1].memoryTotal, 8.0 * (1u << 30));
    EXPECT_TRUE(std::isnan(out[2].busyPercent));
    EXPECT_DOUBLE_EQ(out[2].memoryUsed, 0.0);
    EXPECT_TRUE(std::isnan(out[2].memoryTotal));
    for (const GpuReading& g : out) EXPECT_TRUE(std::isnan(g.temperature));
    // A known size alone does not make an adapter appear; it takes an engine or a memory instance.
    GpusFromInstances({}, {}, sizes, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace ostrel::test
