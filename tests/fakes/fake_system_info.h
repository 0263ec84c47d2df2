#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system_info.h"

namespace ostrel::test {

// One drive as the fake reports it, keyed by its upper-case letter.
struct FakeDrive {
    DriveType type = DriveType::Fixed;
    int labelResult = 1;
    std::string label;
    int freeSpaceResult = 1;  // -1: the 64-bit query does not exist
    uint64_t freeToCaller = 0;
    uint64_t total = 0;
    int geometryResult = 1;
    DiskGeometry geometry;
};

// An in-memory system whose every answer the test sets beforehand; it counts
// the calls that tests check for cadence.
class FakeSystemInfo : public SystemInfo {
public:
    int systemTimesResult = 1;
    SystemTimes systemTimes;

    int counterLibraryResult = 1;
    CounterQueryHandle queryToOpen = 7;  // the first query; each later one gets the next number
    std::vector<CounterQueryHandle> openedQueries;
    std::map<CounterQueryHandle, int> collectionsOf;
    std::set<std::string> validPaths;    // what ValidateCounterPath accepts
    std::set<std::string> refusedPaths;  // what AddCounter refuses
    std::vector<std::string> addedPaths;  // handle k is addedPaths[k - 1]
    int collectResult = 1;
    std::map<std::string, double> counterValues;  // a path without a value fails to read
    int libraryLoads = 0;
    int libraryUnloads = 0;
    int queriesClosed = 0;
    int collections = 0;

    int memoryResult = 1;
    MemoryStatus memory;
    BasicMemoryStatus basicMemory;

    int powerResult = 1;
    PowerStatus power;
    int powerReads = 0;

    int ipTableResult = 1;
    std::vector<IpAddressRow> ipRows;
    int interfaceTableResult = 1;
    std::vector<InterfaceRow> interfaceRows;
    int64_t unixTime = 1700000000;

    int driveRootsResult = 1;
    std::vector<std::string> driveRoots;
    std::map<char, FakeDrive> drives;
    int labelReads = 0;
    int freeSpaceReads = 0;
    // The remembered letters as a system that letters its volumes keeps them.
    DriveKeyList driveKeys;

    std::string userName = "user";
    std::string computerName = "HOST";
    LocalTime localTime;

    // Accepts _Total, processors 0..count-1 and the three disk paths.
    void AcceptProcessors(int count);
    std::string PathOf(CounterHandle counter) const;

    int QuerySystemTimes(SystemTimes& out) override;
    int LoadCounterLibrary() override;
    void UnloadCounterLibrary() override;
    CounterQueryHandle OpenCounterQuery() override;
    int ValidateCounterPath(std::string_view path) override;
    CounterHandle AddCounter(CounterQueryHandle query, std::string_view path) override;
    int CollectCounterData(CounterQueryHandle query) override;
    int ReadCounterValue(CounterHandle counter, double& value) override;
    void CloseCounterQuery(CounterQueryHandle query) override;
    int QueryMemoryStatus(MemoryStatus& out) override;
    BasicMemoryStatus QueryBasicMemoryStatus() override;
    int QueryPowerStatus(PowerStatus& out) override;
    int QueryIpAddressTable(std::vector<IpAddressRow>& rows) override;
    int QueryInterfaceTable(std::vector<InterfaceRow>& rows) override;
    int64_t QueryUnixTime() override;
    int QueryDriveRoots(DriveRootList& out) override;
    DriveType QueryDriveType(std::string_view root) override;
    int QueryVolumeLabel(std::string_view root, std::string& label) override;
    int QueryDiskFreeSpace(std::string_view root, uint64_t& freeToCaller,
                           uint64_t& total) override;
    int QueryBasicDiskFreeSpace(std::string_view root, DiskGeometry& out) override;
    void SetDriveKeys(const DriveKeyList& keys) override { driveKeys = keys; }
    void QueryDriveKeys(DriveKeyList& keys) override { keys = driveKeys; }
    int QueryUserName(std::string& out) override;
    int QueryComputerName(std::string& out) override;
    LocalTime QueryLocalTime() override;

private:
    const FakeDrive* DriveOf(std::string_view root) const;
};

// An interface row with the given identity; the description length is the
// text's length.
InterfaceRow MakeInterfaceRow(uint32_t ifIndex, uint32_t type, std::array<uint8_t, 6> mac,
                              std::string_view description, uint32_t operStatus);

}  // namespace ostrel::test
