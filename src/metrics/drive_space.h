#pragma once
#include <cstdint>
#include <string_view>

#include "metrics/metric_store.h"
#include "platform/system_info.h"

namespace ostrel {

// Bytes free to the user and total bytes of a drive root; both stay as they
// were when the query fails.
void ReadDiskSpace(SystemInfo& system, std::string_view root, double& freeBytes,
                   double& totalBytes);

// Every tick: which letters are fixed drives, and their numbers among the
// selected ones; every 4th tick also the label, sizes and used percent of
// each selected drive. Returns 0 when the drive list cannot be read.
int SampleDrives(MetricStore& store, SystemInfo& system, int32_t tick);

}  // namespace ostrel
