/*
 * Follows disk sectors from the lines of /proc/diskstats to byte totals for the whole machine. The
 * parser splits the text, the link target under sys/block tells physical disks from virtual ones,
 * and the totals reader joins the two. That reader remembers the last counts between calls, so the
 * tests that read more than once keep one reader alive throughout.
 */
#include "platform/linux/diskstats.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sstream>

#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

TEST(Diskstats, ParsesSectorsOfEveryDevice) {
    std::vector<DiskStatLine> lines;
    ParseDiskstats(ReadWholeFile(FixturePath("disks/proc/diskstats")), lines);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[1].Name(), "sda");
    EXPECT_EQ(lines[1].major, 8u);
    EXPECT_EQ(lines[1].sectorsRead, 400000u);
    EXPECT_EQ(lines[1].sectorsWritten, 160000u);
    EXPECT_EQ(lines[9].Name(), "cciss/c0d0");
    // The first line ends before the sectors written, and the second has a letter in their place.
    // Both are dropped, and the ten lines of the earlier call must not survive in the vector.
    ParseDiskstats("8 0 sda 1 2 3\n8 1 sda1 1 2 3 4 5 6 x\n", lines);
    EXPECT_TRUE(lines.empty());
}

// I/O through a dm or loop device also reaches the disk beneath it, so counting both would count
// the same bytes twice. An empty target counts as not physical.
TEST(Diskstats, OnlyLinksIntoTheDeviceTreeArePhysical) {
    const struct {
        std::string_view target;
        bool physical;
    } cases[] = {{"../devices/pci0000:00/0000:00:02.0/virtio1/block/vda", true},
                 {"../devices/virtual/block/loop0", false},
                 {"../devices/virtual/block/dm-0", false},
                 {"", false}};
    for (const auto& c : cases) EXPECT_EQ(IsPhysicalDiskLink(c.target), c.physical) << c.target;
}

TEST(Diskstats, TotalsCountWholePhysicalDisksOnly) {
    // sda, nvme0n1, sr0 and cciss/c0d0; partitions, loop, dm and md are left out.
    const uint64_t readSectors = 400000 + 600000 + 16 + 1000;
    const uint64_t writtenSectors = 160000 + 200000 + 0 + 1000;
    DiskTotalsReader reader(FixturePath("disks"));
    DiskTotals totals;
    // The second round reads the same file again and must give the same totals, since no sector
    // was added.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(reader.Read(totals), 1);
        // The kernel counts diskstats sectors in units of 512 bytes, whatever the disk's own
        // sector size is.
        EXPECT_EQ(totals.bytesRead, readSectors * 512);
        EXPECT_EQ(totals.bytesWritten, writtenSectors * 512);
    }
    // This machine: vda alone, as loop and zram are virtual.
    std::istringstream text(ReadWholeFile(FixturePath("this-machine/proc/diskstats")));
    std::string line;
    uint64_t vdaSectors = 0;
    while (std::getline(text, line)) {
        std::istringstream fields(line);
        std::string major, minor, name, reads, merged;
        fields >> major >> minor >> name >> reads >> merged;
        // Five fields are already consumed, so the next one is the sectors read. The expected
        // value thus comes from the file without using the parser under test.
        if (name == "vda") fields >> vdaSectors;
    }
    ASSERT_GT(vdaSectors, 0u);
    DiskTotalsReader thisMachine(FixturePath("this-machine"));
    ASSERT_EQ(thisMachine.Read(totals), 1);
    EXPECT_EQ(totals.bytesRead, vdaSectors * 512);
    EXPECT_EQ(DiskTotalsReader(FixturePath("cpu-2")).Read(totals), 0);
}

// Disks that come, go and start their counts again between readings: the
// totals grow by what the disks seen both times transferred, nothing else.
TEST(Diskstats, TotalsOnlyGrowAsDisksComeAndGo) {
    TempDir tree;
    for (const char* disk : {"sda", "sdb"}) {
        std::filesystem::create_directories(tree.file("sys/block"));
        std::filesystem::create_symlink(
            std::string("../devices/pci0000:00/0000:00:14.0/usb2/2-1/block/") + disk,
            tree.file(std::string("sys/block/") + disk));
    }
    auto line = [](int minor, const char* name, uint64_t read, uint64_t written) {
        return "   8      " + std::to_string(minor) + " " + name + " 10 0 " + std::to_string(read) +
               " 5 10 0 " + std::to_string(written) + " 5 0 10 10\n";
    };
    // The first reading counts in full, later ones by their growth. When both move on, sda adds
    // 100 and sdb 10 to the 1700 read, which makes 1810; the 90000 that sdb arrived with never
    // count. When sda goes, its share stays in the total. When sdb falls from 90020 to 4 it adds
    // nothing, but 4 becomes the new base, so the step to 10 adds 6 and gives 1826.
    const struct {
        const char* what;
        std::string file;
        uint64_t readSectors, writtenSectors;  // the totals after it
    } steps[] = {
        {"sda alone", line(0, "sda", 1000, 500), 1000, 500},
        {"sda moves on", line(0, "sda", 1600, 700), 1600, 700},
        {"a USB disk comes with its counts", line(0, "sda", 1700, 700) + line(16, "sdb", 90000, 8000),
         1700, 700},
        {"both move on", line(0, "sda", 1800, 750) + line(16, "sdb", 90010, 8020), 1810, 770},
        {"sda goes", line(16, "sdb", 90020, 8020), 1820, 770},
        {"sdb counts from 0 again", line(16, "sdb", 4, 2), 1820, 770},
        {"and moves on", line(16, "sdb", 10, 3), 1826, 771},
    };
    DiskTotalsReader reader(tree.path());
    for (const auto& step : steps) {
        tree.write("proc/diskstats", step.file);
        // Starts out new at every step, so the running total has to come from the reader and not
        // from what the caller passes in.
        DiskTotals totals;
        ASSERT_EQ(reader.Read(totals), 1) << step.what;
        EXPECT_EQ(totals.bytesRead, step.readSectors * 512) << step.what;
        EXPECT_EQ(totals.bytesWritten, step.writtenSectors * 512) << step.what;
    }
}

// The call has to fail here, because a success with totals of zero could not be told from disks
// that have transferred nothing.
TEST(Diskstats, AFileWithoutADeviceLineIsNoReading) {
    for (const char* text : {"", "\n", "not a line of the kernel\n"}) {
        TempDir tree;
        tree.write("proc/diskstats", text);
        DiskTotals totals;
        EXPECT_EQ(DiskTotalsReader(tree.path()).Read(totals), 0) << text;
    }
}

}  // namespace
}  // namespace ostrel::test
