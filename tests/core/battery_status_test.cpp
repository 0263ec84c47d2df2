/*
 * Feeds power readings from a fake system to SampleBattery and checks the status and percentage
 * history it leaves in the store. The caller supplies the tick number, which alone decides whether
 * a call takes a reading and whether the history moves on.
 */
#include "metrics/battery_status.h"

#include <gtest/gtest.h>

#include "fakes/fake_system_info.h"
#include "support/fresh_store.h"

namespace ostrel::test {
namespace {

TEST(BatteryStatus, PercentAboveOneHundredIsStoredAsNoValue) {
    const struct {
        uint8_t percent;
        int32_t stored;
    } cases[] = {{255, -1}, {101, -1}, {100, 100}, {57, 57}, {0, 0}};
    for (const auto& c : cases) {
        auto store = FreshStore();
        FakeSystemInfo system;
        system.power = {AcLineOffline, 2, c.percent, 0, 3600, 7200};
        SampleBattery(*store, system, 0);
        EXPECT_EQ(store->batteryHistoryIndex, 1);
        EXPECT_EQ(store->batteryHistory[1], c.stored) << int(c.percent);
        EXPECT_EQ(store->powerStatus.BatteryLifeTime, 3600u);
    }
}

TEST(BatteryStatus, FailedReadingMarksLineStatusUnknown) {
    auto store = FreshStore();
    FakeSystemInfo system;
    system.power = {AcLineOnline, BatteryFlagCharging, 80, 0, 100, 200};
    SampleBattery(*store, system, 0);
    system.powerResult = 0;
    // Tick 4 is the next one that takes a reading. It falls in the same minute as tick 0, so the
    // failure replaces the 80 at position 1 with -1, while flag and percentage keep their last
    // good values.
    SampleBattery(*store, system, 4);
    EXPECT_EQ(store->powerStatus.ACLineStatus, AcLineUnknown);
    EXPECT_EQ(store->powerStatus.BatteryFlag, BatteryFlagCharging);
    EXPECT_EQ(store->powerStatus.BatteryLifePercent, 80);
    EXPECT_EQ(store->batteryHistory[1], -1);
}

TEST(BatteryStatus, ReadsOncePerSecondAndMovesOncePerMinute) {
    auto store = FreshStore();
    FakeSystemInfo system;
    system.power.BatteryLifePercent = 90;
    // Ticks 0 to 239 make one minute at four ticks a second: 240 / 4 = 60 readings, with a single
    // move at tick 0. Tick 240 brings the second move.
    for (int32_t tick = 0; tick < 240; ++tick) SampleBattery(*store, system, tick);
    EXPECT_EQ(system.powerReads, 60);
    EXPECT_EQ(store->batteryHistoryIndex, 1);
    system.power.BatteryLifePercent = 89;
    SampleBattery(*store, system, 240);
    EXPECT_EQ(store->batteryHistoryIndex, 2);
    EXPECT_EQ(store->batteryHistory[1], 90);
    EXPECT_EQ(store->batteryHistory[2], 89);
}

}  // namespace
}  // namespace ostrel::test
