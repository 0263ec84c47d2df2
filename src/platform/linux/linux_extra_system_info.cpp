#include "platform/linux/linux_extra_system_info.h"

#include <unistd.h>

namespace ostrel {
namespace {

uint64_t SystemValue(int name, uint64_t fallback) {
    const long value = sysconf(name);
    return value > 0 ? static_cast<uint64_t>(value) : fallback;
}

}  // namespace

LinuxExtraSystemInfo::LinuxExtraSystemInfo(std::string root)
    : sensors_(root),
      clocks_(root),
      load_(root),
      processes_(root, SystemValue(_SC_CLK_TCK, 100), SystemValue(_SC_PAGESIZE, 4096)),
      gpus_(root),
      net_(root),
      disks_(root),
      // NVIDIA's library reads the cards of this machine, never those of a tree.
      nvidia_(root == "/" ? "libnvidia-ml.so.1" : "") {}

int LinuxExtraSystemInfo::QueryGpus(std::vector<GpuReading>& out) {
    gpus_.Read(out);
    nvidia_.Append(out);
    return out.empty() ? 0 : 1;
}

}  // namespace ostrel
