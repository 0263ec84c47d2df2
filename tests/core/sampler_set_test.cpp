/*
 * Checks two functions that work with sets of samplers, which are bit masks and can be joined with
 * |. SamplersOfFunction tells which samplers a skin function needs, and RestartSeries clears the
 * values those samplers have gathered in the MetricStore. What identifies or selects a source has
 * to outlive such a restart, while readings, histories and maxima must not.
 */
#include "metrics/sampler_set.h"

#include <gtest/gtest.h>

#include "support/fresh_store.h"

namespace ostrel::test {
namespace {

// For the CPU functions the selector decides: -1 is the total load, 0 and above the processor
// counters. The virtual memory functions need two samplers, because their values lie beside the
// memory series and are gathered apart from it.
TEST(SamplerSet, EachFunctionNamesTheSamplerOfItsValues) {
    const struct {
        FunctionCode function;
        int selector;
        SamplerSet expected;
    } cases[] = {
        {FunctionCode::CpuUsage, -1, kSamplerCpu},
        {FunctionCode::CpuUsage, 0, kSamplerProcessors},
        {FunctionCode::CpuDisable, 12, kSamplerProcessors},
        {FunctionCode::CpuUsage, 256, kSamplerProcessors},
        {FunctionCode::MemoryUsed, 0, kSamplerMemory},
        {FunctionCode::PagefileFreePercent, 0, kSamplerMemory},
        {FunctionCode::VirtualUsed, 0, kSamplerMemory | kSamplerAddressSpace},
        {FunctionCode::VirtualFreePercent, 0, kSamplerMemory | kSamplerAddressSpace},
        {FunctionCode::InterfaceNo, 1, kSamplerInterfaces},
        {FunctionCode::NetworkDisable, 2, kSamplerInterfaces},
        {FunctionCode::Drive, 1, kSamplerDrives},
        {FunctionCode::DiskDisable, 1, kSamplerDrives},
        {FunctionCode::DiskAccess, 0, kSamplerDiskRates},
        {FunctionCode::DiskWriteAccess, 0, kSamplerDiskRates},
        {FunctionCode::BatteryLife, 0, kSamplerBattery},
        {FunctionCode::BatteryLifeTime, 0, kSamplerBattery},
        // The local time is read on every tick; names are read once.
        {FunctionCode::Date, 0, kNoSamplers},
        {FunctionCode::Second, 0, kNoSamplers},
        {FunctionCode::Text, 0, kNoSamplers},
        {FunctionCode::ComputerName, 0, kNoSamplers},
        {FunctionCode::SkinChange, 0, kNoSamplers},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SamplersOfFunction(c.function, c.selector), c.expected)
            << FunctionName(c.function) << " " << c.selector;
    }
}

TEST(SamplerSet, ARestartClearsTheSeriesAndKeepsSelectionsAndHandles) {
    auto store = FreshStore();
    store->cpuHistoryIndex = 5;
    store->cpuHistory[5] = 40;
    store->cpuTimeRing.idle[0] = 9;
    store->memoryHistoryIndex = 3;
    store->physicalUsedHistory[3] = 50.0;
    // slot, drive and counter below are references into the store, so the checks after a restart
    // see its current state.
    InterfaceSlot& slot = store->interfaces[2];
    slot.selected = 1;
    slot.present = 1;
    slot.macText = "aa:bb:cc:dd:ee:ff";
    store->interfaces[3].macText = "wg0";
    store->interfaces[3].keyedByName = 1;
    slot.lastSeen = 1234;
    slot.upHistory[7] = 100.0;
    slot.outOctetRing[1] = 99;
    slot.upMax = 5120.0;
    DriveSlot& drive = store->drives[2];
    drive.selected = 1;
    drive.present = 1;
    drive.usedPercent = 30.0;
    ProcessorCounter& counter = store->processorCounters[1];
    counter.counter = 4;
    counter.history[1] = 20.0;
    counter.ring[0] = 20.0;
    store->batteryHistory[0] = 80;
    store->diskBytesCounter = 3;
    store->diskBytesPerSec = 1000.0;

    // Restarting what is not named changes nothing.
    RestartSeries(*store, kSamplerBattery);
    EXPECT_EQ(store->cpuHistory[5], 40);
    EXPECT_EQ(store->batteryHistory[0], -1);

    // The address space starts afresh beside memory values that go on.
    store->memoryHistoryIndex = 3;
    store->physicalUsedHistory[3] = 50.0;
    store->virtualUsedHistory[3] = 10.0;
    store->virtualTotal = 100.0;
    // The virtual history shares memoryHistoryIndex with the physical one. A restart of the
    // address space alone must therefore leave the index at 3, or the memory series would lose its
    // place.
    RestartSeries(*store, kSamplerAddressSpace);
    EXPECT_EQ(store->memoryHistoryIndex, 3);
    EXPECT_EQ(store->physicalUsedHistory[3], 50.0);
    EXPECT_FALSE(HasValue(store->virtualUsedHistory[3]));
    EXPECT_EQ(store->virtualTotal, 0.0);
    // Filled again, because the restart above has emptied it and the check after the full restart
    // would otherwise prove nothing.
    store->virtualUsedHistory[3] = 10.0;

    RestartSeries(*store, kAllSamplers);
    EXPECT_EQ(store->cpuHistoryIndex, 0);
    // Empty looks different from field to field: -1 for the CPU and battery histories, drive use
    // and disk rate, no value for the other histories, and 0 for maxima and totals.
    EXPECT_EQ(store->cpuHistory[5], -1);
    EXPECT_EQ(store->cpuTimeRing.idle[0], 0u);
    EXPECT_EQ(store->memoryHistoryIndex, 0);
    EXPECT_FALSE(HasValue(store->physicalUsedHistory[3]));
    EXPECT_FALSE(HasValue(store->virtualUsedHistory[3]));
    // The user's selection, the address text, keyedByName and lastSeen stay. present and the
    // measured values go, so the interface has to be found again before it counts as there.
    EXPECT_EQ(slot.selected, 1);
    EXPECT_EQ(slot.macText, "aa:bb:cc:dd:ee:ff");
    EXPECT_EQ(slot.lastSeen, 1234);
    EXPECT_EQ(store->interfaces[3].macText, "wg0");
    EXPECT_EQ(store->interfaces[3].keyedByName, 1);
    EXPECT_EQ(slot.present, 0);
    EXPECT_FALSE(HasValue(slot.upHistory[7]));
    EXPECT_EQ(slot.outOctetRing[1], NoOctetReading);  // no rate over the whole pause
    EXPECT_EQ(slot.upMax, 0.0);
    EXPECT_EQ(drive.selected, 1);
    EXPECT_EQ(drive.present, 0);
    EXPECT_EQ(drive.usedPercent, -1.0);
    // The counter numbers here and in diskBytesCounter are handles and not readings, so they
    // survive while the values read through them are cleared.
    EXPECT_EQ(counter.counter, 4u);
    EXPECT_FALSE(HasValue(counter.history[1]));
    EXPECT_EQ(counter.ring[0], 0.0);
    EXPECT_EQ(store->diskBytesCounter, 3u);
    EXPECT_EQ(store->diskBytesPerSec, -1.0);
}

}  // namespace
}  // namespace ostrel::test
