#include "platform/linux/power_supply.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

TEST(PowerSupply, MachinesReportTheirStatus) {
    const struct {
        const char* tree;
        PowerStatus expected;
    } cases[] = {
        {"power/charging", {AcLineOnline, BatteryFlagCharging, 64, 0, BatteryTimeUnknown,
                            BatteryTimeUnknown}},
        {"power/discharging", {AcLineOffline, 0, 40, 0, 7200, 18000}},
        {"power/full-on-mains", {AcLineOnline, BatteryFlagHigh, 100, 0, BatteryTimeUnknown,
                                 BatteryTimeUnknown}},
        // 70 of 80 Wh at 6 W.
        {"power/two-batteries", {AcLineOffline, BatteryFlagHigh, 88, 0, 42000, 48000}},
        {"power/capacity-only", {AcLineOffline, BatteryFlagHigh, 83, 0, BatteryTimeUnknown,
                                 BatteryTimeUnknown}},
        {"power/no-battery", {AcLineOnline, BatteryFlagNoBattery, BatteryPercentUnknown, 0,
                              BatteryTimeUnknown, BatteryTimeUnknown}},
        {"this-machine", {AcLineOnline, BatteryFlagNoBattery, BatteryPercentUnknown, 0,
                          BatteryTimeUnknown, BatteryTimeUnknown}},
    };
    std::vector<PowerSupply> supplies;
    for (const auto& c : cases) {
        ReadPowerSupplies(FixturePath(c.tree), supplies);
        const PowerStatus status = CombinePowerSupplies(supplies);
        EXPECT_EQ(status.ACLineStatus, c.expected.ACLineStatus) << c.tree;
        EXPECT_EQ(status.BatteryFlag, c.expected.BatteryFlag) << c.tree;
        EXPECT_EQ(status.BatteryLifePercent, c.expected.BatteryLifePercent) << c.tree;
        EXPECT_EQ(status.BatteryLifeTime, c.expected.BatteryLifeTime) << c.tree;
        EXPECT_EQ(status.BatteryFullLifeTime, c.expected.BatteryFullLifeTime) << c.tree;
    }
}

TEST(PowerSupply, LevelFlagsFollowThePercent) {
    const struct {
        int64_t capacity;
        uint8_t flag;
    } cases[] = {{67, BatteryFlagHigh}, {66, 0}, {33, 0}, {32, BatteryFlagLow},
                 {4, BatteryFlagLow | BatteryFlagCritical}};
    for (const auto& c : cases) {
        PowerSupply battery;
        battery.type = SupplyType::Battery;
        battery.status = SupplyStatus::Discharging;
        battery.capacity = c.capacity;
        EXPECT_EQ(CombinePowerSupplies({battery}).BatteryFlag, c.flag) << c.capacity;
    }
}

TEST(PowerSupply, ABatteryWithoutFiguresGivesNoPercent) {
    PowerSupply unreadable;
    unreadable.type = SupplyType::Battery;
    unreadable.status = SupplyStatus::Discharging;
    PowerSupply readable = unreadable;
    readable.capacity = 60;
    const struct {
        std::vector<PowerSupply> supplies;
        uint8_t percent;
        uint8_t flag;
    } cases[] = {{{unreadable}, BatteryPercentUnknown, 0},
                 {{readable, unreadable}, 60, 0},
                 {{unreadable, readable, unreadable}, 60, 0}};
    for (const auto& c : cases) {
        const PowerStatus status = CombinePowerSupplies(c.supplies);
        EXPECT_EQ(status.BatteryLifePercent, c.percent) << c.supplies.size();
        EXPECT_EQ(status.BatteryFlag, c.flag) << c.supplies.size();
    }
}

TEST(PowerSupply, AttributesParseOrStayUnknown) {
    PowerSupply supply;
    ParseSupplyAttribute("status", "Not charging\n", supply);
    ParseSupplyAttribute("energy_now", "garbage", supply);
    ParseSupplyAttribute("present", "0", supply);
    ParseSupplyAttribute("serial_number", "123", supply);
    EXPECT_EQ(supply.status, SupplyStatus::NotCharging);
    EXPECT_EQ(supply.energyNow, -1);
    EXPECT_EQ(supply.present, 0);
    supply.type = SupplyType::Battery;
    supply.capacity = 50;
    // A battery that is not present is not there at all.
    EXPECT_EQ(CombinePowerSupplies({supply}).BatteryFlag, BatteryFlagNoBattery);
}

}  // namespace
}  // namespace ostrel::test
