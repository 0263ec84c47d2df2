#include "fakes/fake_system_info.h"

#include <algorithm>
#include <cstdio>

namespace ostrel::test {

void FakeSystemInfo::AcceptProcessors(int count) {
    validPaths = {ProcessorTotalCounterPath, DiskBytesCounterPath, DiskReadCounterPath,
                  DiskWriteCounterPath};
    for (int k = 0; k < count; ++k) {
        char path[100];
        std::snprintf(path, sizeof path, ProcessorCounterPathPattern, k);
        validPaths.insert(path);
    }
}

std::string FakeSystemInfo::PathOf(CounterHandle counter) const {
    if (counter == 0 || counter > addedPaths.size()) return {};
    return addedPaths[counter - 1];
}

int FakeSystemInfo::QuerySystemTimes(SystemTimes& out) {
    if (systemTimesResult == 1) out = systemTimes;
    return systemTimesResult;
}

int FakeSystemInfo::LoadCounterLibrary() {
    ++libraryLoads;
    return counterLibraryResult;
}

void FakeSystemInfo::UnloadCounterLibrary() { ++libraryUnloads; }

CounterQueryHandle FakeSystemInfo::OpenCounterQuery() {
    if (queryToOpen == 0) return 0;
    const auto handle = static_cast<CounterQueryHandle>(queryToOpen + openedQueries.size());
    openedQueries.push_back(handle);
    return handle;
}

int FakeSystemInfo::ValidateCounterPath(std::string_view path) {
    return validPaths.count(std::string(path)) ? 1 : 0;
}

CounterHandle FakeSystemInfo::AddCounter(CounterQueryHandle query, std::string_view path) {
    const bool opened =
        std::find(openedQueries.begin(), openedQueries.end(), query) != openedQueries.end();
    if (!opened || refusedPaths.count(std::string(path))) return 0;
    addedPaths.emplace_back(path);
    return static_cast<CounterHandle>(addedPaths.size());
}

int FakeSystemInfo::CollectCounterData(CounterQueryHandle query) {
    ++collections;
    ++collectionsOf[query];
    const bool opened =
        std::find(openedQueries.begin(), openedQueries.end(), query) != openedQueries.end();
    return opened ? collectResult : 0;
}

int FakeSystemInfo::ReadCounterValue(CounterHandle counter, double& value) {
    const auto found = counterValues.find(PathOf(counter));
    if (found == counterValues.end()) return 0;
    value = found->second;
    return 1;
}

void FakeSystemInfo::CloseCounterQuery(CounterQueryHandle) { ++queriesClosed; }

int FakeSystemInfo::QueryMemoryStatus(MemoryStatus& out) {
    if (memoryResult == 1) out = memory;
    return memoryResult;
}

BasicMemoryStatus FakeSystemInfo::QueryBasicMemoryStatus() { return basicMemory; }

int FakeSystemInfo::QueryPowerStatus(PowerStatus& out) {
    ++powerReads;
    if (powerResult == 1) out = power;
    return powerResult;
}

int FakeSystemInfo::QueryIpAddressTable(std::vector<IpAddressRow>& rows) {
    if (ipTableResult == 1) rows = ipRows;
    return ipTableResult;
}

int FakeSystemInfo::QueryInterfaceTable(std::vector<InterfaceRow>& rows) {
    if (interfaceTableResult == 1) rows = interfaceRows;
    return interfaceTableResult;
}

int64_t FakeSystemInfo::QueryUnixTime() { return unixTime; }

int FakeSystemInfo::QueryDriveRoots(DriveRootList& out) {
    if (driveRootsResult != 1) return driveRootsResult;
    out = DriveRootList{};
    for (const std::string& root : driveRoots) {
        if (out.count == static_cast<int32_t>(out.roots.size())) break;
        DriveRoot& slot = out.roots[out.count++];
        std::copy_n(root.begin(), std::min(root.size(), slot.text.size() - 1), slot.text.begin());
    }
    return 1;
}

const FakeDrive* FakeSystemInfo::DriveOf(std::string_view root) const {
    if (root.empty()) return nullptr;
    char letter = root[0];
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    const auto found = drives.find(letter);
    return found == drives.end() ? nullptr : &found->second;
}

DriveType FakeSystemInfo::QueryDriveType(std::string_view root) {
    const FakeDrive* drive = DriveOf(root);
    return drive ? drive->type : DriveType::NoRootDir;
}

int FakeSystemInfo::QueryVolumeLabel(std::string_view root, std::string& label) {
    ++labelReads;
    const FakeDrive* drive = DriveOf(root);
    if (!drive || drive->labelResult != 1) return 0;
    label = drive->label;
    return 1;
}

int FakeSystemInfo::QueryDiskFreeSpace(std::string_view root, uint64_t& freeToCaller,
                                       uint64_t& total) {
    ++freeSpaceReads;
    const FakeDrive* drive = DriveOf(root);
    if (!drive) return 0;
    if (drive->freeSpaceResult == 1) {
        freeToCaller = drive->freeToCaller;
        total = drive->total;
    }
    return drive->freeSpaceResult;
}

int FakeSystemInfo::QueryBasicDiskFreeSpace(std::string_view root, DiskGeometry& out) {
    const FakeDrive* drive = DriveOf(root);
    if (!drive || drive->geometryResult != 1) return 0;
    out = drive->geometry;
    return 1;
}

int FakeSystemInfo::QueryUserName(std::string& out) {
    out = userName;
    return 1;
}

int FakeSystemInfo::QueryComputerName(std::string& out) {
    out = computerName;
    return 1;
}

LocalTime FakeSystemInfo::QueryLocalTime() { return localTime; }

InterfaceRow MakeInterfaceRow(uint32_t ifIndex, uint32_t type, std::array<uint8_t, 6> mac,
                              std::string_view description, uint32_t operStatus) {
    InterfaceRow row;
    row.ifIndex = ifIndex;
    row.type = type;
    row.physAddrLength = 6;
    std::copy(mac.begin(), mac.end(), row.physAddr.begin());
    const size_t length = std::min(description.size(), row.description.size());
    std::copy_n(description.begin(), length, row.description.begin());
    row.descriptionLength = static_cast<uint32_t>(length);
    row.operStatus = operStatus;
    return row;
}

}  // namespace ostrel::test
