#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/extra_system_info.h"
#include "platform/linux/kernel_files.h"

namespace ostrel {

// What a hwmon chip's name says it measures (Documentation/hwmon/*.rst name
// the drivers): processor packages and cores, drives, graphics cards.
SensorKind TemperatureKindOfChip(std::string_view chip);

// A sensor file's kind from its name: "temp3_input" is temperature 3, "fan1_input"
// fan 1. False for every other file.
bool ParseSensorInput(std::string_view file, bool& fan, std::string_view& stem);

// Temperatures and fans from <root>/sys/class/hwmon (Documentation/hwmon/sysfs-interface.rst:
// temp*_input in millidegrees Celsius, fan*_input in RPM, *_label naming them),
// and the thermal zones of <root>/sys/class/thermal when hwmon lists no
// temperature. Each sensor is named "chip/label" (label: the *_label text, else
// the file's stem such as "temp1"); a chip name that several devices share gets
// "#2", "#3"... in the order of their hwmon folders. The input files stay open;
// the folders are looked at again when one fails and every so many reads, so a
// sensor that appears later is found.
class HwmonSensorReader {
public:
    explicit HwmonSensorReader(std::string root);
    int Read(std::vector<SensorReading>& out);

private:
    struct Input {
        std::string name;
        SensorKind kind = SensorKind::OtherTemperature;
        double scale = 1.0;
        KernelFile file;
    };

    void Scan();
    void ScanHwmon();
    void ScanThermalZones();

    std::string root_;
    std::vector<Input> inputs_;
    int readsSinceScan_ = 0;
    bool scanned_ = false;
};

}  // namespace ostrel
