/*
 * Runs the samplers on the machine at hand, so it checks presence and lower bounds instead of
 * exact readings. The counters are set up first, all samplers then write to one store, and the
 * counters are closed at the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "metrics/cpu_usage.h"
#include "metrics/disk_activity.h"
#include "metrics/drive_space.h"
#include "metrics/memory_usage.h"
#include "metrics/network_interfaces.h"
#include "metrics/performance_counters.h"
#include "platform/linux/linux_system_info.h"
#include "support/fresh_store.h"

namespace ostrel::test {
namespace {

// Only what must hold on any Linux machine the tests run on.
TEST(SystemSmoke, ThisMachineAnswersTheSamplers) {
    LinuxSystemInfo system;
    SystemTimes times;
    ASSERT_EQ(system.QuerySystemTimes(times), 1);
    EXPECT_GE(times.processorCount, 1u);

    auto store = FreshStore();
    InterfaceTables tables;
    EXPECT_EQ(InitPerformanceCounters(*store, system), 1);
    // Processor 0 is in slot 1, so the slots are shifted by one against the processor numbers.
    EXPECT_NE(store->processorCounters[1].counter, 0u);  // processor 0 exists
    for (int32_t tick = 0; tick < 2; ++tick) {
        SampleCpu(*store, system, tick);
        SampleMemory(*store, system, tick);
        EXPECT_EQ(SampleInterfaces(*store, tables, system, tick, 1), 1);
        EXPECT_EQ(SampleDrives(*store, system, tick), 1);
        EXPECT_EQ(SampleDiskActivity(*store, system, tick), 1);
    }
    EXPECT_GT(store->physicalTotal, 0.0);

    const DriveSlot& c = store->drives['C' - 'A'];
    EXPECT_EQ(c.present, 1);
    EXPECT_EQ(c.letter, "C");
    EXPECT_EQ(system.Drives().Find('C')->mountPoint, "/");
    // The size is checked only after the drive has been selected and sampled again; c is a
    // reference and sees the new values.
    store->drives['C' - 'A'].selected = 1;
    SampleDrives(*store, system, 4);
    EXPECT_GT(c.totalBytes, 0.0);

    const InterfaceSlot* loopback = nullptr;
    for (const InterfaceSlot& slot : store->interfaces) {
        if (slot.present && slot.ipAddress == 0x0100007Fu) loopback = &slot;
    }
    ASSERT_NE(loopback, nullptr);
    EXPECT_EQ(loopback->selected, 0);  // never chosen by itself
    EXPECT_EQ(loopback->subnetMask, 0x000000FFu);

    std::string name;
    EXPECT_EQ(system.QueryUserName(name), 1);
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(system.QueryComputerName(name), 1);
    EXPECT_LE(name.size(), 15u);
    ClosePerformanceCounters(*store, system);
}

}  // namespace
}  // namespace ostrel::test
