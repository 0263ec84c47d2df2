#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/linux/kernel_files.h"
#include "platform/system_info.h"

namespace ostrel {

enum class SupplyType { Unknown, Battery, Mains, Usb, Ups, Wireless };
enum class SupplyStatus { Unknown, Charging, Discharging, NotCharging, Full };

// One folder of /sys/class/power_supply, as far as the power status needs it
// (Documentation/ABI/testing/sysfs-class-power). -1 marks an attribute the
// supply does not give. Energy is in µWh and power in µW, charge in µAh and
// current in µA.
struct PowerSupply {
    SupplyType type = SupplyType::Unknown;
    SupplyStatus status = SupplyStatus::Unknown;
    bool deviceScope = false;  // the battery of a mouse or headset, not of the machine
    int64_t online = -1;
    int64_t present = -1;
    int64_t capacity = -1;  // percent
    int64_t energyNow = -1;
    int64_t energyFull = -1;
    int64_t powerNow = -1;
    int64_t chargeNow = -1;
    int64_t chargeFull = -1;
    int64_t currentNow = -1;
};

// The attribute files read from each supply folder.
inline constexpr std::string_view PowerSupplyAttributes[] = {
    "type",       "status",    "scope",      "online",      "present",     "capacity",
    "energy_now", "energy_full", "power_now", "charge_now", "charge_full", "current_now"};

// Takes one attribute file's text into the record; unknown names are ignored.
void ParseSupplyAttribute(std::string_view name, std::string_view text, PowerSupply& supply);

// The status of the whole machine: mains online when a mains-type supply says
// so (or, without any, when no battery discharges); the batteries combined
// into one charge weighted by their capacities; the time left while
// discharging. Without a battery: percent 255, flag 128, times unknown. A
// battery none of whose figures can be read adds no percent; when no battery
// gives one, the percent is 255 and no level flag is set.
PowerStatus CombinePowerSupplies(const std::vector<PowerSupply>& supplies);

// One record per folder of <root>/sys/class/power_supply, reusing supplies'
// storage. A machine without the folder simply has no supplies. The folder
// and each supply's attribute files stay open between reads; which of the
// files a supply has is found when it appears, as a driver makes them all
// when it registers the supply, and again whenever one of them fails to read
// (a device of the same name may have replaced it). A file that is there but
// fails to read adds nothing to that read.
class PowerSupplyReader {
public:
    explicit PowerSupplyReader(std::string root) : root_(std::move(root)) {}
    void Read(std::vector<PowerSupply>& supplies);

private:
    static constexpr size_t kAttributes = std::size(PowerSupplyAttributes);
    struct Supply {
        std::string name;
        bool listed = false;
        std::array<bool, kAttributes> present{};
        std::array<KernelFile, kAttributes> files;
    };
    void Open(Supply& supply);
    bool Fill(Supply& supply, PowerSupply& record);
    void ListFolder();

    std::string root_;
    DirectoryReader folder_;
    std::vector<Supply> supplies_;
};

}  // namespace ostrel
