/*
 * Holds the Win32 system readings against what Windows answers when asked directly for the same
 * facts. Fixed figures, such as the processor count or a disk's size, must match exactly, while
 * figures that other programs move, such as free memory, get a tolerance. Query methods report
 * success as 1, which is asserted before their output is used. Counters depend on order: load the
 * library, open a query, add counters, collect twice, read, then close.
 */
#include "platform/win32/win32_system_info.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cmath>

#include "base/utf8_text.h"
#include "platform/win32/ip_helper_tables.h"
#include "platform/win32/nt_processor_times.h"

// The information class is a plain ULONG here, and the result is an NTSTATUS, where 0 means
// success.
extern "C" NTSYSAPI LONG NTAPI NtQuerySystemInformation(ULONG informationClass, PVOID information,
                                                        ULONG length, PULONG returnLength);

namespace ostrel::test {
namespace {

// The literal is too large for a signed LONG, so the cast turns it into the negative value that
// the call returns.
constexpr LONG kInfoLengthMismatch = static_cast<LONG>(0xC0000004);

TEST(Win32SystemInfo, ProcessorCountIsWhatGetSystemInfoSays) {
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    Win32SystemInfo info;
    SystemTimes first;
    ASSERT_EQ(info.QuerySystemTimes(first), 1);
    EXPECT_EQ(first.processorCount, system.dwNumberOfProcessors);

    // Busy work until the accounting moves, then idle time can only have grown
    // by at most the elapsed time of every processor.
    SystemTimes later = first;
    // The limit keeps a clock that never moves from hanging the loop; the strict comparison after
    // the loop then fails the test.
    const ULONGLONG deadline = GetTickCount64() + 5000;
    // Volatile keeps the compiler from dropping the busy work, whose result nobody reads.
    volatile uint64_t spin = 0;
    while (later.currentTime == first.currentTime && GetTickCount64() < deadline) {
        for (int i = 0; i < 1000000; ++i) spin = spin + i;
        ASSERT_EQ(info.QuerySystemTimes(later), 1);
    }
    ASSERT_GT(later.currentTime, first.currentTime);
    // With 4 processors and 100 units elapsed, idle time may grow by at most (100 + 2) * 4 = 408
    // units.
    EXPECT_GE(later.idleTime, first.idleTime);
    // The elapsed time is an average over the processors in whole units, so
    // each of the two readings may be short by up to one unit per processor.
    EXPECT_LE(later.idleTime - first.idleTime,
              (later.currentTime - first.currentTime + 2) * later.processorCount);
}

TEST(NtProcessorTimes, BasicInformationHasThisBuildsLayout) {
    NtBasicInformation basic{};
    // The call takes only the exact record length, so a structure of the wrong size for this build
    // fails here, before its fields are compared.
    ASSERT_EQ(NtQuerySystemInformation(NtBasicInformationClass, &basic, sizeof basic, nullptr), 0);
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    EXPECT_EQ(static_cast<DWORD>(basic.numberOfProcessors), system.dwNumberOfProcessors);
    EXPECT_EQ(basic.pageSize, system.dwPageSize);
    // The other word size's record is refused rather than half filled.
    unsigned char other[sizeof(void*) == 8 ? 44 : 64] = {};
    // A 64-bit build offers 44 bytes and a 32-bit build offers 64.
    EXPECT_EQ(NtQuerySystemInformation(NtBasicInformationClass, other, sizeof other, nullptr),
              kInfoLengthMismatch);
}

TEST(NtProcessorTimes, SumsTheProcessorsAndAveragesTheirElapsedTime) {
    // The first three columns are idle, kernel and user time. Idle sums to 700 + 300 = 1000.
    // Elapsed time is kernel plus user, (1000 + 200 + 900 + 300) / 2 = 1200; adding idle again
    // would give 1700.
    const NtProcessorPerformance processors[] = {
        {700, 1000, 200, 0, 0, 0},  // kernel time includes idle
        {300, 900, 300, 0, 0, 0},
    };
    const SystemTimes times = SumProcessorTimes(processors);
    EXPECT_EQ(times.processorCount, 2u);
    EXPECT_EQ(times.idleTime, 1000u);
    EXPECT_EQ(times.currentTime, 1200u);
    // An empty list must come back as zero processors, without dividing by that count.
    EXPECT_EQ(SumProcessorTimes({}).processorCount, 0u);
}

TEST(Win32SystemInfo, MemoryAgreesWithGlobalMemoryStatusEx) {
    Win32SystemInfo info;
    MemoryStatus ours;
    MEMORYSTATUSEX theirs{};
    // GlobalMemoryStatusEx fails unless the structure's size is filled in first.
    theirs.dwLength = sizeof theirs;
    ASSERT_EQ(info.QueryMemoryStatus(ours), 1);
    ASSERT_TRUE(GlobalMemoryStatusEx(&theirs));
    EXPECT_EQ(ours.totalPhys, theirs.ullTotalPhys);
    EXPECT_EQ(ours.totalPageFile, theirs.ullTotalPageFile);
    EXPECT_EQ(ours.totalVirtual, theirs.ullTotalVirtual);
    // Within the same second only what other programs take or free can differ.
    const auto within = [](uint64_t a, uint64_t b) {
        // Subtracting the smaller from the larger keeps the unsigned difference from wrapping. The
        // allowance is 5 % of the reference but at least 64 MiB: for 1 GiB, 5 % is about 51 MiB,
        // so 64 MiB applies.
        return (a > b ? a - b : b - a) <= std::max<uint64_t>(b / 20, 64u << 20);
    };
    EXPECT_TRUE(within(ours.availPhys, theirs.ullAvailPhys));
    EXPECT_TRUE(within(ours.availPageFile, theirs.ullAvailPageFile));
    EXPECT_TRUE(within(ours.availVirtual, theirs.ullAvailVirtual));
    EXPECT_LE(ours.availPhys, ours.totalPhys);

    const BasicMemoryStatus basic = info.QueryBasicMemoryStatus();
    // The basic figure stops at 32 bits: a machine with 16 GiB must read 4294967295, where plain
    // truncation would give 0.
    EXPECT_EQ(basic.totalPhys, std::min<uint64_t>(theirs.ullTotalPhys, 0xFFFFFFFFu));
}

TEST(Win32SystemInfo, DriveCIsFixedAndItsSizesAgreeWithGetDiskFreeSpaceExW) {
    Win32SystemInfo info;
    DriveRootList roots;
    ASSERT_EQ(info.QueryDriveRoots(roots), 1);
    // Only the first count entries are filled, so the searches stop there and not at the end of
    // the storage.
    const auto end = roots.roots.begin() + roots.count;
    const auto c = std::find_if(roots.roots.begin(), end,
                                [](const DriveRoot& r) { return r.view() == "C:\\"; });
    ASSERT_NE(c, end);
    EXPECT_EQ(info.QueryDriveType("C:\\"), DriveType::Fixed);
    // The same root in lower case and with a forward slash must be recognised too.
    EXPECT_EQ(info.QueryDriveType("c:/"), DriveType::Fixed);

    uint64_t free = 0;
    uint64_t total = 0;
    ASSERT_EQ(info.QueryDiskFreeSpace("C:\\", free, total), 1);
    ULARGE_INTEGER theirFree{};
    ULARGE_INTEGER theirTotal{};
    // This free figure is what the calling user may still write, which a quota can hold below the
    // volume's free space. The last argument would return the latter and is not needed.
    ASSERT_TRUE(GetDiskFreeSpaceExW(L"C:\\", &theirFree, &theirTotal, nullptr));
    EXPECT_EQ(total, theirTotal.QuadPart);
    const uint64_t drift = free > theirFree.QuadPart ? free - theirFree.QuadPart
                                                     : theirFree.QuadPart - free;
    EXPECT_LE(drift, 256u << 20);  // other programs writing meanwhile
    EXPECT_LE(free, total);

    DiskGeometry geometry;
    ASSERT_EQ(info.QueryBasicDiskFreeSpace("C:\\", geometry), 1);
    EXPECT_GT(geometry.bytesPerSector, 0u);
    std::string label = "stale";
    EXPECT_EQ(info.QueryVolumeLabel("C:\\", label), 1);
    // The limit counts bytes, so shortening a long label could split a multi-byte character; the
    // UTF-8 check would then fail.
    EXPECT_LE(label.size(), 99u);
    EXPECT_TRUE(IsValidUtf8(label));
    for (auto root = roots.roots.begin(); root != end; ++root) {
        EXPECT_NE(info.QueryDriveType(root->view()), DriveType::NoRootDir) << root->view();
    }
}

TEST(Win32SystemInfo, EveryAddressBelongsToAListedInterfaceWithItsHardwareAddress) {
    Win32SystemInfo info;
    std::vector<IpAddressRow> addresses;
    std::vector<InterfaceRow> interfaces;
    ASSERT_EQ(info.QueryIpAddressTable(addresses), 1);
    ASSERT_EQ(info.QueryInterfaceTable(interfaces), 1);
    ASSERT_FALSE(addresses.empty());
    const auto loopback = std::find_if(addresses.begin(), addresses.end(), [](const IpAddressRow& r) {
        return r.address == 0x0100007Fu;  // 127.0.0.1, first octet lowest
    });
    EXPECT_NE(loopback, addresses.end());

    // The old table gives the same hardware addresses by index.
    std::vector<unsigned char> buffer(sizeof(MIB_IFTABLE));
    ULONG size = static_cast<ULONG>(buffer.size());
    // The buffer starts with room for one row. If the table is larger, this call writes the needed
    // size into size, and the call after the resize fetches the rows.
    if (GetIfTable(reinterpret_cast<MIB_IFTABLE*>(buffer.data()), &size, FALSE) ==
        ERROR_INSUFFICIENT_BUFFER) {
        buffer.resize(size);
    }
    ASSERT_EQ(GetIfTable(reinterpret_cast<MIB_IFTABLE*>(buffer.data()), &size, FALSE), NO_ERROR);
    const auto* old = reinterpret_cast<const MIB_IFTABLE*>(buffer.data());
    for (const IpAddressRow& address : addresses) {
        const auto row = std::find_if(interfaces.begin(), interfaces.end(), [&](const InterfaceRow& r) {
            return r.ifIndex == address.ifIndex;
        });
        // Ends the test when no interface matches, because row is dereferenced from here on.
        ASSERT_NE(row, interfaces.end()) << "interface " << address.ifIndex;
        EXPECT_TRUE(IsValidUtf8(std::string_view(row->description.data(), row->descriptionLength)));
        for (DWORD i = 0; i < old->dwNumEntries; ++i) {
            const MIB_IFROW& o = old->table[i];
            // Rows are paired by index, since the two tables need not share an order. An interface
            // that the old table does not list is not compared.
            if (o.dwIndex != row->ifIndex) continue;
            // Asserted before the bytes are compared, because this length decides how many are
            // read from both arrays. A 6-byte Ethernet address gives min(6, 8) = 6.
            ASSERT_EQ(row->physAddrLength, std::min<DWORD>(o.dwPhysAddrLen, 8));
            EXPECT_TRUE(std::equal(o.bPhysAddr, o.bPhysAddr + row->physAddrLength,
                                   row->physAddr.begin()));
        }
    }
}

TEST(Win32SystemInfo, ProcessorTotalCounterIsAddedOrGivesNoValue) {
    Win32SystemInfo info;
    ASSERT_EQ(info.LoadCounterLibrary(), 1);
    const CounterQueryHandle query = info.OpenCounterQuery();
    ASSERT_NE(query, 0u);
    const CounterHandle total = info.AddCounter(query, ProcessorTotalCounterPath);
    const CounterHandle missing = info.AddCounter(query, "\\No Such Object(_Total)\\Nothing");
    EXPECT_EQ(missing, 0u);
    EXPECT_EQ(info.ValidateCounterPath("\\Processor(4095)\\% Processor Time"), 0);
    // A handle of 0 means that this machine does not offer the counter, which the test accepts;
    // the checks on bad handles run either way.
    if (total != 0) {
        EXPECT_EQ(info.ValidateCounterPath(ProcessorTotalCounterPath), 1);
        // A rate needs two collections; the value, when there is one, is a share.
        EXPECT_EQ(info.CollectCounterData(query), 1);
        Sleep(100);
        EXPECT_EQ(info.CollectCounterData(query), 1);
        // Starts outside the valid range, so a read that reports success without storing a value
        // fails the lower bound.
        double value = -1.0;
        if (info.ReadCounterValue(total, value) == 1) {
            EXPECT_GE(value, 0.0);
            EXPECT_LE(value, 100.0);
        }
    }
    // A marker that the three failing reads below must leave alone: handle 0, an unknown handle,
    // and one whose query is closed. The last line checks it once for all of them.
    double value = 7.0;
    EXPECT_EQ(info.ReadCounterValue(0, value), 0);
    EXPECT_EQ(info.ReadCounterValue(999, value), 0);
    // Closing the query also ends the counters added to it, so total can no longer be read.
    info.CloseCounterQuery(query);
    EXPECT_EQ(info.ReadCounterValue(total, value), 0);
    EXPECT_EQ(info.CollectCounterData(query), 0);
    EXPECT_EQ(value, 7.0);
}

TEST(Win32SystemInfo, PowerNamesAndTimeAreWellFormed) {
    Win32SystemInfo info;
    PowerStatus power;
    ASSERT_EQ(info.QueryPowerStatus(power), 1);
    // The flag is one bit among several, hence the mask. Without a battery there is no charge to
    // report, so the percentage must be the unknown marker.
    if (power.BatteryFlag & BatteryFlagNoBattery) {
        EXPECT_EQ(power.BatteryLifePercent, BatteryPercentUnknown);
    } else {
        EXPECT_TRUE(power.BatteryLifePercent <= 100 ||
                    power.BatteryLifePercent == BatteryPercentUnknown);
    }
    std::string user;
    std::string computer;
    ASSERT_EQ(info.QueryUserName(user), 1);
    ASSERT_EQ(info.QueryComputerName(computer), 1);
    EXPECT_TRUE(IsValidUtf8(user));
    // Windows limits this name to MAX_COMPUTERNAME_LENGTH, which is 15 characters.
    EXPECT_LE(computer.size(), 15u);
    const LocalTime now = info.QueryLocalTime();
    // These lower bounds rely on the machine's clock being set; one that has fallen back to 1970
    // fails both this and the Unix time check.
    EXPECT_GE(now.year, 2024);
    EXPECT_LE(now.dayOfWeek, 6);
    EXPECT_GT(info.QueryUnixTime(), 1700000000);
}

}  // namespace
}  // namespace ostrel::test
