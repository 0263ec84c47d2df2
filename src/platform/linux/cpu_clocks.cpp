/*
 * Reads processor clocks in MHz from one cpufreq file per processor, or from the text of
 * /proc/cpuinfo when the scan found no such file. The scan runs on the first Read and its open
 * list is reused until one of the files fails to give a number.
 */
#include "platform/linux/cpu_clocks.h"

#include <cstdlib>

#include "platform/linux/kernel_text.h"

namespace ostrel {
namespace {

constexpr int kMostProcessors = 256;

}  // namespace

void ParseCpuinfoClocks(std::string_view text, std::vector<double>& mhz) {
    mhz.clear();
    std::string_view line;
    while (NextLine(text, line)) {
        if (line.substr(0, 7) != "cpu MHz") continue;
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        // strtod needs a terminated string, which a view into the file's text is not; hence the
        // copy.
        const std::string value(TrimBlanks(line.substr(colon + 1)));
        char* end = nullptr;
        const double v = std::strtod(value.c_str(), &end);
        if (end != value.c_str()) mhz.push_back(v);
    }
}

CpuClockReader::CpuClockReader(std::string root) : root_(std::move(root)) {
    KernelPath path(root_);
    path.Add("proc/cpuinfo");
    cpuinfo_ = KernelFile(path);
}

void CpuClockReader::Scan() {
    files_.clear();
    for (int cpu = 0; cpu < kMostProcessors; ++cpu) {
        KernelPath path(root_);
        path.Add("sys/devices/system/cpu").Add("cpu" + std::to_string(cpu)).Add("cpufreq");
        KernelFile file(KernelPath(path).Add("scaling_cur_freq"), KernelFileKind::Whole);
        // Stopping at the first processor without the file keeps position i in the list equal to
        // processor number i.
        if (!file.Exists()) break;
        files_.push_back(std::move(file));
    }
    scanned_ = true;
}

int CpuClockReader::Read(std::vector<double>& mhz) {
    if (!scanned_) Scan();
    if (files_.empty()) {
        if (cpuinfo_.Read() != 1) return 0;
        ParseCpuinfoClocks(cpuinfo_.view(), mhz);
        return mhz.empty() ? 0 : 1;
    }
    mhz.resize(files_.size());
    for (size_t i = 0; i < files_.size(); ++i) {
        uint64_t khz = 0;
        const std::string_view text = files_[i].ReadAttribute();
        if (text.empty() || !ParseUnsigned(text, khz)) {
            scanned_ = false;  // a processor went offline: count them again next time
            mhz.clear();
            return 0;
        }
        // The file counts in kHz: 2400000 becomes 2400 MHz.
        mhz[i] = static_cast<double>(khz) / 1000.0;
    }
    return 1;
}

}  // namespace ostrel
