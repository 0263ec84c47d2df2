/*
 * Declares the Windows implementation of SystemInfo. The counter calls are answered inline by
 * passing them on to one PdhCounters member, and the remaining queries are defined out of line.
 * Handles returned by OpenCounterQuery and AddCounter come from that member and go back to it in
 * the later add, collect, read and close calls.
 */
#pragma once
#include <vector>

#include "platform/system_info.h"
#include "platform/win32/pdh_counters.h"

namespace ostrel {

// The system information of a Windows machine, each figure from the call
// Windows gives it by. Drive roots are "C:\" and so on.
class Win32SystemInfo : public SystemInfo {
public:
    int QuerySystemTimes(SystemTimes& out) override;
    // PDH is part of every supported Windows and linked at build time.
    int LoadCounterLibrary() override { return 1; }
    // Has nothing to release, because LoadCounterLibrary loads nothing; queries still open are not
    // closed by it.
    void UnloadCounterLibrary() override {}
    CounterQueryHandle OpenCounterQuery() override { return counters_.Open(); }
    int ValidateCounterPath(std::string_view path) override { return counters_.Validate(path); }
    CounterHandle AddCounter(CounterQueryHandle query, std::string_view path) override {
        return counters_.Add(query, path);
    }
    // PDH works out rate counters from two samples, so such a counter has no value to read after
    // the first collection alone.
    int CollectCounterData(CounterQueryHandle query) override { return counters_.Collect(query); }
    int ReadCounterValue(CounterHandle counter, double& value) override {
        return counters_.Read(counter, value);
    }
    void CloseCounterQuery(CounterQueryHandle query) override { counters_.Close(query); }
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
    int QueryUserName(std::string& out) override;
    int QueryComputerName(std::string& out) override;
    LocalTime QueryLocalTime() override;

private:
    // Serves all the counter calls above and is destroyed with this object, so no handle may be
    // used after that.
    PdhCounters counters_;
    std::vector<unsigned char> addressBuffer_;
};

}  // namespace ostrel
