/*
 * Collects one reading per graphics card by listing the DRM class folder, keeping the card entries
 * and reading a few one-number attribute files under each card's device folder. A figure that
 * cannot be read travels as NaN from the helpers into the reading, so one missing file does not
 * cost the others. Only the root path is kept between calls; folders and files are opened afresh
 * on each read.
 */
#include "platform/linux/drm_gpus.h"

#include <algorithm>
#include <limits>

#include "platform/linux/kernel_files.h"
#include "platform/linux/kernel_text.h"

namespace ostrel {
namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

double Figure(const KernelPath& path, double scale) {
    char buffer[64];
    int64_t value = 0;
    const std::string_view text = ReadAttribute(path, buffer, sizeof buffer);
    return !text.empty() && ParseSigned(text, value) ? static_cast<double>(value) * scale
                                                     : kNoValue;
}

double CardTemperature(const KernelPath& device) {
    KernelPath hwmon = device;
    hwmon.Add("hwmon");
    DirectoryReader folder;
    if (!folder.Open(hwmon)) return kNoValue;
    std::string_view name;
    while (folder.Next(name)) {
        KernelPath input = hwmon;
        input.Add(name).Add("temp1_input");
        const double t = Figure(input, 0.001);
        // NaN is unequal to itself, so this passes over hwmon entries without a readable
        // temp1_input and takes the first that has one: a file holding 45000 gives about 45.
        if (t == t) return t;
    }
    return kNoValue;
}

}  // namespace

bool IsDrmCard(std::string_view name) {
    // The length test is needed because all_of is true for an empty range, so a bare "card" would
    // otherwise pass.
    if (name.substr(0, 4) != "card" || name.size() == 4) return false;
    return std::all_of(name.begin() + 4, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

DrmGpuReader::DrmGpuReader(std::string root) : root_(std::move(root)) {}

int DrmGpuReader::Read(std::vector<GpuReading>& out) {
    out.clear();
    KernelPath base(root_);
    base.Add("sys/class/drm");
    DirectoryReader folder;
    if (!folder.Open(base)) return 0;
    std::vector<std::string> cards;
    std::string_view name;
    while (folder.Next(name)) {
        if (IsDrmCard(name)) cards.emplace_back(name);
    }
    std::sort(cards.begin(), cards.end(), [](const std::string& a, const std::string& b) {
        // Shorter names come first, which puts card2 before card10; plain text order would reverse
        // them.
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    for (const std::string& card : cards) {
        KernelPath device = base;
        device.Add(card).Add("device");
        GpuReading r;
        r.busyPercent = Figure(KernelPath(device).Add("gpu_busy_percent"), 1.0);
        r.memoryUsed = Figure(KernelPath(device).Add("mem_info_vram_used"), 1.0);
        r.memoryTotal = Figure(KernelPath(device).Add("mem_info_vram_total"), 1.0);
        r.temperature = CardTemperature(device);
        const bool reports = r.busyPercent == r.busyPercent || r.memoryTotal == r.memoryTotal ||
                             r.temperature == r.temperature;
        if (reports) out.push_back(r);
    }
    return out.empty() ? 0 : 1;
}

}  // namespace ostrel
