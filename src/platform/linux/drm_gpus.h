#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/extra_system_info.h"

namespace ostrel {

// Whether a /sys/class/drm entry is a card ("card0") and not one of its
// connectors ("card0-DP-1").
bool IsDrmCard(std::string_view name);

// The graphics cards of <root>/sys/class/drm whose drivers report their load
// (amdgpu: device/gpu_busy_percent, device/mem_info_vram_used and _total,
// Documentation/gpu/amdgpu/driver-misc.rst) and temperature (device/hwmon/*/temp1_input).
// A card that reports none of them is left out; a figure it lacks is not a number.
class DrmGpuReader {
public:
    explicit DrmGpuReader(std::string root);
    int Read(std::vector<GpuReading>& out);

private:
    std::string root_;
};

}  // namespace ostrel
