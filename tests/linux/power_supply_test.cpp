/*
 * Checks the way from the kernel's power supply files to one PowerStatus. PowerSupplyReader fills
 * a list with the supplies found under a root folder, and CombinePowerSupplies folds that list
 * into mains state, flags, percent and times. The tests use recorded trees, then trees that change
 * between two reads of one reader, and last PowerSupply values built by hand, which leave the file
 * system out. A figure that cannot be had stays unknown throughout and is not taken as 0.
 */
#include "platform/linux/power_supply.h"

#include <gtest/gtest.h>

#include <filesystem>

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
    // One list serves all the trees, so Read has to replace what it holds: a battery left from an
    // earlier case would spoil the no-battery ones.
    std::vector<PowerSupply> supplies;
    for (const auto& c : cases) {
        PowerSupplyReader(FixturePath(c.tree)).Read(supplies);
        const PowerStatus status = CombinePowerSupplies(supplies);
        EXPECT_EQ(status.ACLineStatus, c.expected.ACLineStatus) << c.tree;
        EXPECT_EQ(status.BatteryFlag, c.expected.BatteryFlag) << c.tree;
        EXPECT_EQ(status.BatteryLifePercent, c.expected.BatteryLifePercent) << c.tree;
        EXPECT_EQ(status.BatteryLifeTime, c.expected.BatteryLifeTime) << c.tree;
        EXPECT_EQ(status.BatteryFullLifeTime, c.expected.BatteryFullLifeTime) << c.tree;
    }
}

TEST(PowerSupply, SuppliesThatComeChangeAndGoAreFollowed) {
    TempDir tree;
    // Writes a battery that gives its charge as a percent only, with no energy files.
    auto add = [&](const std::string& name, const std::string& capacity) {
        const std::string base = "sys/class/power_supply/" + name + "/";
        tree.write(base + "type", "Battery\n");
        tree.write(base + "status", "Discharging\n");
        tree.write(base + "capacity", capacity + "\n");
    };
    tree.write("sys/class/power_supply/AC/type", "Mains\n");
    tree.write("sys/class/power_supply/AC/online", "0\n");
    add("BAT0", "50");
    // The same reader is used to the end of the test, so whatever it keeps between reads has to
    // follow the changes made to the tree.
    PowerSupplyReader reader(tree.path());
    std::vector<PowerSupply> supplies;
    reader.Read(supplies);
    EXPECT_EQ(CombinePowerSupplies(supplies).BatteryLifePercent, 50);
    // The kept files give what the kernel says now.
    tree.write("sys/class/power_supply/BAT0/capacity", "45\n");
    tree.write("sys/class/power_supply/AC/online", "1\n");
    reader.Read(supplies);
    EXPECT_EQ(CombinePowerSupplies(supplies).BatteryLifePercent, 45);
    EXPECT_EQ(CombinePowerSupplies(supplies).ACLineStatus, AcLineOnline);
    add("BAT1", "25");
    reader.Read(supplies);
    EXPECT_EQ(supplies.size(), 3u);
    // Without energy figures the percents are averaged: 45 and 25 give 35.
    EXPECT_EQ(CombinePowerSupplies(supplies).BatteryLifePercent, 35);
    // BAT0 goes; a battery of the same name comes back giving its figures
    // as energy only, which its predecessor did not have.
    std::filesystem::remove_all(tree.file("sys/class/power_supply/BAT0"));
    reader.Read(supplies);
    EXPECT_EQ(supplies.size(), 2u);
    EXPECT_EQ(CombinePowerSupplies(supplies).BatteryLifePercent, 25);
    // BAT1 goes and BAT0 returns between the same two reads, so the number of supplies stays at 2.
    // A reader that only compared counts would miss the change.
    std::filesystem::remove_all(tree.file("sys/class/power_supply/BAT1"));
    tree.write("sys/class/power_supply/BAT0/type", "Battery\n");
    tree.write("sys/class/power_supply/BAT0/status", "Discharging\n");
    tree.write("sys/class/power_supply/BAT0/energy_now", "30000000\n");
    tree.write("sys/class/power_supply/BAT0/energy_full", "40000000\n");
    reader.Read(supplies);
    // 30 of 40 Wh, given in millionths, make 75 percent although there is no capacity file.
    EXPECT_EQ(CombinePowerSupplies(supplies).BatteryLifePercent, 75);
}

TEST(PowerSupply, AFigureRefusedForAWhileIsReadAgainWhenGiven) {
    TempDir tree;
    const std::string base = "sys/class/power_supply/BAT0/";
    tree.write(base + "type", "Battery\n");
    tree.write(base + "status", "Discharging\n");
    // A folder in the file's place: it opens but every read fails.
    std::filesystem::create_directories(tree.file(base + "capacity"));
    PowerSupplyReader reader(tree.path());
    std::vector<PowerSupply> supplies;
    reader.Read(supplies);
    EXPECT_EQ(CombinePowerSupplies(supplies).BatteryLifePercent, BatteryPercentUnknown);
    std::filesystem::remove(tree.file(base + "capacity"));
    tree.write(base + "capacity", "60\n");
    // The reader has already met the folder of this name. It has to look the path up again,
    // because a handle kept from before would still lead to the removed folder.
    reader.Read(supplies);
    EXPECT_EQ(CombinePowerSupplies(supplies).BatteryLifePercent, 60);
}

// The cases sit on both sides of each limit: High starts above 66 and Low below 33, with no level
// flag from 33 to 66. Critical comes in addition to Low and does not replace it.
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

// A battery without a figure is left out of the average. Counted as 0, it would pull the 60 of the
// readable one down to 30. It still counts as a battery, so the flag is 0 and not
// BatteryFlagNoBattery.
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

// The newline that ends a kernel file is accepted, and text that is no number leaves the field at
// -1, its mark for unknown. An attribute the parser has no use for, such as serial_number, may be
// passed in as well.
TEST(PowerSupply, AttributesParseOrStayUnknown) {
    PowerSupply supply;
    ParseSupplyAttribute("status", "Not charging\n", supply);
    ParseSupplyAttribute("energy_now", "garbage", supply);
    ParseSupplyAttribute("present", "0", supply);
    ParseSupplyAttribute("serial_number", "123", supply);
    EXPECT_EQ(supply.status, SupplyStatus::NotCharging);
    EXPECT_EQ(supply.energyNow, -1);
    EXPECT_EQ(supply.present, 0);
    // With a type and a charge set, present being 0 is the one thing left that can rule this
    // battery out.
    supply.type = SupplyType::Battery;
    supply.capacity = 50;
    // A battery that is not present is not there at all.
    EXPECT_EQ(CombinePowerSupplies({supply}).BatteryFlag, BatteryFlagNoBattery);
}

}  // namespace
}  // namespace ostrel::test
