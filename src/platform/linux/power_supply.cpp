/*
 * Reads the power supplies from sysfs and folds them into one power status for the machine.
 * PowerSupplyReader::Read follows the supply folder, keeps the attribute files of each supply
 * between calls and turns their text into records through ParseSupplyAttribute.
 * CombinePowerSupplies then works on such records alone: it sums the batteries, picks a shared
 * unit and derives percent, flags, line state and times. A negative figure means not given
 * throughout, and the checks before each sum or division rely on that.
 */
#include "platform/linux/power_supply.h"

#include <algorithm>
#include <cmath>

#include "platform/linux/kernel_files.h"
#include "platform/linux/kernel_text.h"

namespace ostrel {

namespace {

// Other text gives Unknown, which LineStatus still counts as a line source when the supply reports
// online.
SupplyType ParseType(std::string_view text) {
    if (text == "Battery") return SupplyType::Battery;
    if (text == "Mains") return SupplyType::Mains;
    if (text == "USB") return SupplyType::Usb;
    if (text == "UPS") return SupplyType::Ups;
    if (text == "Wireless") return SupplyType::Wireless;
    return SupplyType::Unknown;
}

SupplyStatus ParseStatus(std::string_view text) {
    if (text == "Charging") return SupplyStatus::Charging;
    if (text == "Discharging") return SupplyStatus::Discharging;
    if (text == "Not charging") return SupplyStatus::NotCharging;
    if (text == "Full") return SupplyStatus::Full;
    return SupplyStatus::Unknown;
}

// Text that does not parse becomes -1, the mark for a figure not given. A negative number that
// does parse passes through unchanged.
int64_t ParseValue(std::string_view text) {
    int64_t value = -1;
    return ParseSigned(text, value) ? value : -1;
}

// Only an explicit 0 in present rules a battery out; -1, not given, still counts. Device scope
// marks the battery of a peripheral, which does not power the machine.
bool IsBattery(const PowerSupply& supply) {
    return supply.type == SupplyType::Battery && supply.present != 0 && !supply.deviceScope;
}

// The figures of all batteries together. A battery that reports energy
// counts in energy, one that reports only charge counts in charge; when the
// batteries do not all speak the same unit, their percents are averaged.
struct BatteryTotals {
    int count = 0;
    bool charging = false;
    bool discharging = false;
    // Both start true and are cleared by the first battery that lacks the unit, so they mean
    // something only once count is above 0.
    bool allEnergy = true;
    bool allCharge = true;
    // These stay 0 unless ChooseUnit finds a shared unit; full at 0 is how later steps know there
    // is none.
    double now = 0, full = 0, rate = 0;  // in the shared unit
    double energyNow = 0, energyFull = 0, powerNow = 0;
    double chargeNow = 0, chargeFull = 0, currentNow = 0;
    double percentSum = 0;
    int percentCount = 0;  // batteries whose percent could be read
};

// The kernel's own capacity comes first, then energy, then charge: 30 of 40 gives 75. Requiring a
// full figure above 0 keeps the division valid, and -1 means no source was usable.
double PercentOf(const PowerSupply& battery) {
    if (battery.capacity >= 0) return static_cast<double>(battery.capacity);
    if (battery.energyNow >= 0 && battery.energyFull > 0) {
        return 100.0 * battery.energyNow / battery.energyFull;
    }
    if (battery.chargeNow >= 0 && battery.chargeFull > 0) {
        return 100.0 * battery.chargeNow / battery.chargeFull;
    }
    return -1.0;
}

void AddBattery(const PowerSupply& battery, BatteryTotals& totals) {
    ++totals.count;
    totals.charging |= battery.status == SupplyStatus::Charging;
    totals.discharging |= battery.status == SupplyStatus::Discharging;
    // A unit counts only when both its amount and its full figure are there, so the two sums cover
    // the same batteries.
    const bool energy = battery.energyNow >= 0 && battery.energyFull > 0;
    const bool charge = battery.chargeNow >= 0 && battery.chargeFull > 0;
    totals.allEnergy &= energy;
    totals.allCharge &= charge;
    if (energy) {
        totals.energyNow += battery.energyNow;
        totals.energyFull += battery.energyFull;
        // A rate that is missing (-1) or negative adds nothing, so it cannot lower the sum of the
        // others.
        totals.powerNow += battery.powerNow > 0 ? battery.powerNow : 0;
    }
    if (charge) {
        totals.chargeNow += battery.chargeNow;
        totals.chargeFull += battery.chargeFull;
        totals.currentNow += battery.currentNow > 0 ? battery.currentNow : 0;
    }
    // A battery whose figures cannot be read has no percent; counting it as
    // empty would report a charged machine as critical.
    const double percent = PercentOf(battery);
    if (percent >= 0) {
        totals.percentSum += percent;
        ++totals.percentCount;
    }
}

// Energy wins when the batteries report both units. With one battery in energy only and another in
// charge only, neither branch runs and the totals stay 0.
void ChooseUnit(BatteryTotals& totals) {
    if (totals.allEnergy) {
        totals.now = totals.energyNow;
        totals.full = totals.energyFull;
        totals.rate = totals.powerNow;
    } else if (totals.allCharge) {
        totals.now = totals.chargeNow;
        totals.full = totals.chargeFull;
        totals.rate = totals.currentNow;
    }
}

// Sums weigh batteries by size: 10 of 20 and 70 of 80 give 80 of 100, so 80 percent, where
// averaging 50 and 87.5 would give 69. The first check also keeps percentCount from being 0 in the
// average.
uint8_t CombinedPercent(const BatteryTotals& totals) {
    if (totals.full <= 0 && totals.percentCount == 0) return BatteryPercentUnknown;
    double percent = totals.full > 0 ? 100.0 * totals.now / totals.full
                                     : totals.percentSum / totals.percentCount;
    percent = std::round(percent);
    if (percent < 0) return 0;
    return percent > 100 ? 100 : static_cast<uint8_t>(percent);
}

// Hours left are amount over rate; only known while discharging at a rate.
uint32_t SecondsLeft(double amount, const BatteryTotals& totals) {
    if (!totals.discharging || totals.rate <= 0 || amount < 0) return BatteryTimeUnknown;
    // The micro prefixes of amount and rate cancel out: 20,000,000 µWh at 10,000,000 µW is 2
    // hours, so 7200 seconds.
    const double seconds = amount / totals.rate * 3600.0;
    // Written as a negation so that NaN fails it too; the cast below is only defined for values
    // that fit.
    if (!(seconds < static_cast<double>(BatteryTimeUnknown))) return BatteryTimeUnknown;
    return static_cast<uint32_t>(seconds);
}

// The unknown mark is no level, so it leaves before the thresholds. From 33 to 66 no level flag is
// set; 3 sets both Low and Critical.
uint8_t LevelFlags(uint8_t percent, bool charging) {
    uint8_t flags = charging ? BatteryFlagCharging : 0;
    if (percent == BatteryPercentUnknown) return flags;
    if (percent > 66) flags |= BatteryFlagHigh;
    if (percent < 33) flags |= BatteryFlagLow;
    if (percent < 5) flags |= BatteryFlagCritical;
    return flags;
}

uint8_t LineStatus(const std::vector<PowerSupply>& supplies, const BatteryTotals& totals) {
    bool anyLine = false;
    for (const PowerSupply& supply : supplies) {
        // A supply that does not report online says nothing about the line and must not count as
        // an offline one.
        if (supply.type == SupplyType::Battery || supply.deviceScope || supply.online < 0) continue;
        anyLine = true;
        if (supply.online > 0) return AcLineOnline;
    }
    if (anyLine) return AcLineOffline;
    if (totals.count == 0) return AcLineOnline;  // a machine without battery runs on mains
    // With batteries but no usable line report, their status decides: one discharging battery
    // means offline.
    return totals.discharging ? AcLineOffline : AcLineOnline;
}

}  // namespace

// Trimming comes first because sysfs text ends in a newline, which would defeat the exact
// comparisons. Names not listed here are ignored.
void ParseSupplyAttribute(std::string_view name, std::string_view text, PowerSupply& supply) {
    text = TrimBlanks(text);
    if (name == "type") supply.type = ParseType(text);
    else if (name == "status") supply.status = ParseStatus(text);
    else if (name == "scope") supply.deviceScope = text == "Device";
    else if (name == "online") supply.online = ParseValue(text);
    else if (name == "present") supply.present = ParseValue(text);
    else if (name == "capacity") supply.capacity = ParseValue(text);
    else if (name == "energy_now") supply.energyNow = ParseValue(text);
    else if (name == "energy_full") supply.energyFull = ParseValue(text);
    else if (name == "power_now") supply.powerNow = ParseValue(text);
    else if (name == "charge_now") supply.chargeNow = ParseValue(text);
    else if (name == "charge_full") supply.chargeFull = ParseValue(text);
    else if (name == "current_now") supply.currentNow = ParseValue(text);
}

PowerStatus CombinePowerSupplies(const std::vector<PowerSupply>& supplies) {
    BatteryTotals totals;
    for (const PowerSupply& supply : supplies) {
        if (IsBattery(supply)) AddBattery(supply, totals);
    }
    PowerStatus status;
    status.ACLineStatus = LineStatus(supplies, totals);
    if (totals.count == 0) {
        status.BatteryFlag = BatteryFlagNoBattery;
        status.BatteryLifePercent = BatteryPercentUnknown;
        status.BatteryLifeTime = BatteryTimeUnknown;
        status.BatteryFullLifeTime = BatteryTimeUnknown;
        return status;
    }
    ChooseUnit(totals);
    status.BatteryLifePercent = CombinedPercent(totals);
    status.BatteryFlag = LevelFlags(status.BatteryLifePercent, totals.charging);
    // Without a shared unit, an amount of -1 makes SecondsLeft answer unknown.
    const bool measured = totals.full > 0;
    status.BatteryLifeTime = SecondsLeft(measured ? totals.now : -1, totals);
    status.BatteryFullLifeTime = SecondsLeft(measured ? totals.full : -1, totals);
    return status;
}

void PowerSupplyReader::Open(Supply& supply) {
    for (size_t i = 0; i < kAttributes; ++i) {
        KernelPath path(root_);
        path.Add("sys/class/power_supply").Add(supply.name).Add(PowerSupplyAttributes[i]);
        supply.files[i] = KernelFile(path, KernelFileKind::Whole);
        // Whether the file is there, not whether it reads: a battery may
        // refuse a figure for a moment and give it again later.
        supply.present[i] = supply.files[i].Exists();
    }
}

// False when a file the supply had gave nothing this time.
bool PowerSupplyReader::Fill(Supply& supply, PowerSupply& record) {
    // Starting from a fresh record keeps figures of an earlier read from surviving where a file
    // now gives nothing.
    record = PowerSupply{};
    bool complete = true;
    for (size_t i = 0; i < kAttributes; ++i) {
        if (!supply.present[i]) continue;
        const std::string_view text = supply.files[i].ReadAttribute();
        if (text.empty()) {
            complete = false;
            continue;
        }
        ParseSupplyAttribute(PowerSupplyAttributes[i], text, record);
    }
    return complete;
}

void PowerSupplyReader::ListFolder() {
    // The name must be set before Open, which builds the attribute paths from it.
    FollowFolder(folder_, supplies_, [this](Supply& supply, std::string_view name) {
        supply.name.assign(name);
        Open(supply);
    });
}

void PowerSupplyReader::Read(std::vector<PowerSupply>& supplies) {
    supplies.clear();
    if (!folder_.Rewind()) {
        KernelPath path(root_);
        path.Add("sys/class/power_supply");
        // If the folder cannot be opened the result stays empty, which CombinePowerSupplies
        // reports as no battery and line online.
        if (!folder_.Open(path)) return;
    }
    ListFolder();
    for (Supply& supply : supplies_) {
        supplies.emplace_back();
        if (!Fill(supply, supplies.back())) {
            // Reopening also checks again which files exist, so one that has gone is skipped in
            // the second Fill. There is one retry per read; what still gives nothing keeps its
            // default in the record.
            Open(supply);
            Fill(supply, supplies.back());
        }
    }
}

}  // namespace ostrel
