/*
 * Finds the temperature and fan inputs, keeps their files open, and turns each read into a list of
 * named, scaled values. A scan walks the hwmon folders, falls back on the thermal zones when no
 * temperature turned up, and fills the shared list of inputs. A read goes through that list,
 * scanning beforehand on the first call, after enough reads, or when an input failed the time
 * before. Names, kinds and scales are settled by the scan, so a read only has to parse a number
 * and multiply it.
 */
#include "platform/linux/hwmon_sensors.h"

#include <algorithm>
#include <array>

#include "platform/linux/kernel_text.h"

namespace ostrel {
namespace {

// About a minute at one read a second.
constexpr int kReadsBetweenScans = 60;
constexpr double kMilli = 0.001;

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

std::vector<std::string> SortedEntries(const KernelPath& path) {
    std::vector<std::string> names;
    DirectoryReader folder;
    // A folder that cannot be opened gives an empty list, so the scans simply find nothing there.
    if (!folder.Open(path)) return names;
    std::string_view name;
    while (folder.Next(name)) names.emplace_back(name);
    // hwmon10 after hwmon9: by length, then by text.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return names;
}

std::string Attribute(const KernelPath& path) {
    char buffer[128];
    // The view points into the local buffer, so the text has to be copied out before returning.
    return std::string(ReadAttribute(path, buffer, sizeof buffer));
}

}  // namespace

SensorKind TemperatureKindOfChip(std::string_view chip) {
    // Thermal zone types are looked up here as well as hwmon chip names. Whole names are compared,
    // so a name with anything added, such as "nvme#2", would end up as OtherTemperature.
    static constexpr std::array<std::string_view, 6> kProcessor = {
        "coretemp", "k10temp", "k8temp", "zenpower", "cpu_thermal", "x86_pkg_temp"};
    static constexpr std::array<std::string_view, 2> kDrive = {"nvme", "drivetemp"};
    static constexpr std::array<std::string_view, 4> kGpu = {"amdgpu", "radeon", "nouveau", "i915"};
    for (std::string_view name : kProcessor) {
        if (chip == name) return SensorKind::ProcessorTemperature;
    }
    for (std::string_view name : kDrive) {
        if (chip == name) return SensorKind::DriveTemperature;
    }
    for (std::string_view name : kGpu) {
        if (chip == name) return SensorKind::GpuTemperature;
    }
    return SensorKind::OtherTemperature;
}

bool ParseSensorInput(std::string_view file, bool& fan, std::string_view& stem) {
    constexpr std::string_view kSuffix = "_input";
    // The length is tested first because the subtraction is unsigned: for a name shorter than the
    // suffix it would wrap, and substr would throw.
    if (file.size() <= kSuffix.size() || file.substr(file.size() - kSuffix.size()) != kSuffix) {
        return false;
    }
    stem = file.substr(0, file.size() - kSuffix.size());
    std::string_view number;
    if (StartsWith(stem, "temp")) {
        fan = false;
        number = stem.substr(4);
    } else if (StartsWith(stem, "fan")) {
        fan = true;
        number = stem.substr(3);
    } else {
        return false;
    }
    uint64_t n = 0;
    // "temp3_input" leaves "3" here and passes, while "temp_input" leaves nothing and fails. By
    // then fan and stem are already written, so they mean something only when the result is true.
    // The stem is a view into the caller's file name.
    return !number.empty() && ParseUnsigned(number, n);
}

HwmonSensorReader::HwmonSensorReader(std::string root) : root_(std::move(root)) {}

void HwmonSensorReader::ScanHwmon() {
    KernelPath base(root_);
    base.Add("sys/class/hwmon");
    // Counts how often each chip name has come up in this scan. It starts empty each time, so the
    // numbers follow the folders present now.
    std::vector<std::pair<std::string, int>> chipsSeen;
    for (const std::string& hwmon : SortedEntries(base)) {
        KernelPath folder = base;
        folder.Add(hwmon);
        KernelPath namePath = folder;
        std::string chip = Attribute(namePath.Add("name"));
        if (chip.empty()) chip = hwmon;
        auto seen = std::find_if(chipsSeen.begin(), chipsSeen.end(),
                                 [&](const auto& c) { return c.first == chip; });
        std::string shown = chip;
        if (seen == chipsSeen.end()) {
            chipsSeen.emplace_back(chip, 1);
        } else {
            // The count is raised before it is printed: the first "nvme" stays plain, the second
            // becomes "nvme#2".
            shown.append("#").append(std::to_string(++seen->second));
        }
        std::vector<std::string> files = SortedEntries(folder);
        for (const std::string& file : files) {
            bool fan = false;
            std::string_view stem;
            if (!ParseSensorInput(file, fan, stem)) continue;
            KernelPath labelPath = folder;
            std::string label = Attribute(labelPath.Add(std::string(stem) + "_label"));
            if (label.empty()) label = std::string(stem);
            KernelPath inputPath = folder;
            inputPath.Add(file);
            Input input;
            input.name = shown + "/" + label;
            input.kind = fan ? SensorKind::Fan : TemperatureKindOfChip(chip);
            input.scale = fan ? 1.0 : kMilli;
            // This only stores the path; the file is opened by the first read of the input.
            input.file = KernelFile(inputPath, KernelFileKind::Whole);
            inputs_.push_back(std::move(input));
        }
    }
}

// Documentation/driver-api/thermal/sysfs-api.rst: thermal_zone*/type and temp
// in millidegrees Celsius.
void HwmonSensorReader::ScanThermalZones() {
    KernelPath base(root_);
    base.Add("sys/class/thermal");
    for (const std::string& zone : SortedEntries(base)) {
        if (!StartsWith(zone, "thermal_zone")) continue;
        KernelPath folder = base;
        folder.Add(zone);
        KernelPath typePath = folder;
        std::string type = Attribute(typePath.Add("type"));
        if (type.empty()) type = zone;
        KernelPath tempPath = folder;
        Input input;
        input.name = "thermal/" + type;
        input.kind = TemperatureKindOfChip(type);
        input.scale = kMilli;
        input.file = KernelFile(tempPath.Add("temp"), KernelFileKind::Whole);
        inputs_.push_back(std::move(input));
    }
}

void HwmonSensorReader::Scan() {
    // Dropping the old inputs also closes their files, so each input found again is opened anew.
    inputs_.clear();
    ScanHwmon();
    const bool anyTemperature = std::any_of(inputs_.begin(), inputs_.end(),
                                            [](const Input& i) { return i.kind != SensorKind::Fan; });
    // This has to follow ScanHwmon, since the test looks at what that call added. Fans alone do
    // not count, so a machine with only fan inputs still gets its thermal zones.
    if (!anyTemperature) ScanThermalZones();
    scanned_ = true;
    readsSinceScan_ = 0;
}

int HwmonSensorReader::Read(std::vector<SensorReading>& out) {
    // The counter is raised only once a scan has been made. The first read scans and leaves it at
    // 0, reads 2 to 60 bring it to 59, and read 61 reaches 60 and scans again.
    if (!scanned_ || ++readsSinceScan_ >= kReadsBetweenScans) Scan();
    size_t count = 0;
    bool failed = false;
    for (Input& input : inputs_) {
        int64_t raw = 0;
        const std::string_view text = input.file.ReadAttribute();
        // A sensor that cannot be read right now (a drive asleep) is left out.
        if (text.empty() || !ParseSigned(text, raw)) {
            failed = true;
            continue;
        }
        // Entries are reused so that their names keep their memory between reads.
        if (count == out.size()) out.emplace_back();
        SensorReading& reading = out[count++];
        reading.name.assign(input.name);
        reading.kind = input.kind;
        reading.value = static_cast<double>(raw) * input.scale;
    }
    // Cuts off entries left from an earlier, longer list; without it, stale readings would follow
    // the current ones.
    out.resize(count);
    if (failed) readsSinceScan_ = kReadsBetweenScans;  // look at the folders again next time
    return out.empty() ? 0 : 1;
}

}  // namespace ostrel
