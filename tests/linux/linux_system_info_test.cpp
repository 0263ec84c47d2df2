/*
 * Points LinuxSystemInfo at fixture folders that stand in for the root of a machine and checks its
 * answers about drives, processor times, memory and network tables. The queries return 1 on
 * success and 0 on failure, and hand their values back through reference arguments. The address
 * table is the exception to the fixtures: it comes from a function the test sets.
 */
#include "platform/linux/linux_system_info.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

TEST(LinuxSystemInfo, DriveRootsFollowTheDriveTable) {
    LinuxSystemInfo system(FixturePath("mounts"));
    DriveRootList roots;
    ASSERT_EQ(system.QueryDriveRoots(roots), 1);
    ASSERT_EQ(roots.count, 8);
    EXPECT_EQ(roots.roots[0].view(), "C:/");
    EXPECT_EQ(roots.roots[7].view(), "J:/");
    // The lower-case "d:/" must find the same drive as "D:/", and Z: stands for a letter the table
    // doesn't have.
    const struct {
        std::string_view root;
        DriveType type;
        std::string_view label;
    } cases[] = {{"C:/", DriveType::Fixed, "fedora"},  {"d:/", DriveType::Fixed, "EFI"},
                 {"H:/", DriveType::Removable, "STICK ONE"}, {"J:/", DriveType::RamDisk, ""},
                 {"Z:/", DriveType::NoRootDir, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(system.QueryDriveType(c.root), c.type) << c.root;
        // Starts with text in it, so the cases with an empty label show that the call clears the
        // string, for Z: even though it returns 0.
        std::string label = "old";
        EXPECT_EQ(system.QueryVolumeLabel(c.root, label), c.type == DriveType::NoRootDir ? 0 : 1);
        EXPECT_EQ(label, c.label) << c.root;
    }
    // C: is the fixture folder itself, which exists; D:'s mount point does not.
    uint64_t freeBytes = 0, total = 0;
    EXPECT_EQ(system.QueryDiskFreeSpace("C:/", freeBytes, total), 1);
    EXPECT_GT(total, 0u);
    EXPECT_LE(freeBytes, total);
    EXPECT_EQ(system.QueryDiskFreeSpace("D:/", freeBytes, total), 0);
}

TEST(LinuxSystemInfo, ProcessorTimesAndMemoryFromAFixture) {
    LinuxSystemInfo system(FixturePath("cpu-16"));
    SystemTimes times;
    ASSERT_EQ(system.QuerySystemTimes(times), 1);
    EXPECT_EQ(times.processorCount, 16u);
    // Idle time is summed over the processors, so it can exceed the clock time that passed.
    EXPECT_GT(times.idleTime, times.currentTime);  // sixteen processors, mostly idle

    LinuxSystemInfo machine(FixturePath("this-machine"));
    MemoryStatus memory;
    ASSERT_EQ(machine.QueryMemoryStatus(memory), 1);
    EXPECT_GT(memory.totalPhys, 0u);
    EXPECT_LE(memory.availPhys, memory.totalPhys);
    EXPECT_GE(memory.totalPageFile, memory.totalPhys);
    const BasicMemoryStatus basic = machine.QueryBasicMemoryStatus();
    // The 32-bit form holds the largest value it can instead of the low bits of the real size.
    EXPECT_EQ(basic.totalVirtual, 0xFFFFFFFFu);  // 128 TiB does not fit 32 bits
    EXPECT_EQ(LinuxSystemInfo(FixturePath("power/charging")).QueryMemoryStatus(memory), 0);
}

TEST(LinuxSystemInfo, AddressesComeFromTheGivenSource) {
    LinuxSystemInfo system(FixturePath("this-machine"));
    system.SetAddressSource([](std::vector<IpAddressRow>& rows) {
        rows = {{0x0100007F, 1, 0x000000FF}};
        return 1;
    });
    std::vector<IpAddressRow> rows;
    ASSERT_EQ(system.QueryIpAddressTable(rows), 1);
    ASSERT_EQ(rows.size(), 1u);
    std::vector<InterfaceRow> interfaces;
    ASSERT_EQ(system.QueryInterfaceTable(interfaces), 1);
    // The interfaces still come from the fixture: four rows, though the address source gave one.
    EXPECT_EQ(interfaces.size(), 4u);
}

}  // namespace
}  // namespace ostrel::test
