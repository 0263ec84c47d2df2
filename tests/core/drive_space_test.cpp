/*
 * Checks how SampleDrives fills the store's per-letter drive slots from a fake system, and how
 * drives are then found by number. Each test adds drives, marks slots as selected, samples at
 * chosen ticks and reads the slots back. The tick matters: presence and numbers are updated on
 * each successful sample, while sizes and labels are read only on every fourth tick. ReadDiskSpace
 * is also tested directly for its older way of counting.
 */
#include "metrics/drive_space.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fakes/fake_system_info.h"
#include "support/fresh_store.h"

namespace ostrel::test {
namespace {

constexpr uint64_t GiB = uint64_t{1} << 30;

struct DriveBench {
    FakeSystemInfo system;
    std::unique_ptr<MetricStore> store = FreshStore();

    void AddDrive(std::string root, DriveType type, uint64_t freeBytes, uint64_t total) {
        system.driveRoots.push_back(root);
        // The fake drive is keyed by the upper-case letter while the root keeps its spelling, so
        // "c:/" can be listed and still be configured under 'C'.
        FakeDrive& drive = system.drives[static_cast<char>(std::toupper(root[0]))];
        drive.type = type;
        drive.label = std::string("label ") + root[0];
        drive.freeToCaller = freeBytes;
        drive.total = total;
    }
    // Slot 0 is 'A', so 'C' is slot 2. Only upper-case letters give a valid index.
    DriveSlot& Slot(char letter) { return store->drives[letter - 'A']; }
    void SelectAll() {
        for (DriveSlot& slot : store->drives) slot.selected = 1;
    }
};

TEST(DriveSpace, FixedDrivesAreNumberedInLetterOrderAmongSelected) {
    DriveBench bench;
    bench.SelectAll();
    bench.AddDrive("D:/", DriveType::Fixed, GiB, 4 * GiB);
    bench.AddDrive("C:/", DriveType::Fixed, 3 * GiB, 4 * GiB);
    // D is listed first, yet C gets number 1, because numbering goes by letter. D has 1 of 4 GiB
    // free, hence 75 percent used.
    EXPECT_EQ(SampleDrives(*bench.store, bench.system, 0), 1);
    EXPECT_EQ(bench.Slot('C').number, 1);
    EXPECT_EQ(bench.Slot('D').number, 2);
    EXPECT_EQ(bench.Slot('D').usedPercent, 75.0);
    EXPECT_EQ(bench.Slot('C').volumeLabel, "label C");
    bench.Slot('C').selected = 0;
    // Tick 1 reads no sizes but still renumbers: C, no longer selected, drops to 0 and D moves up
    // to 1.
    SampleDrives(*bench.store, bench.system, 1);
    EXPECT_EQ(bench.Slot('C').number, 0);
    EXPECT_EQ(bench.Slot('D').number, 1);
    EXPECT_EQ(FindDriveByNumber(*bench.store, 1), &bench.Slot('D'));
}

TEST(DriveSpace, OnlyFixedDrivesArePresent) {
    const struct {
        DriveType type;
        int32_t present;
    } cases[] = {{DriveType::Fixed, 1},   {DriveType::Removable, 0}, {DriveType::CdRom, 0},
                 {DriveType::Remote, 0},  {DriveType::RamDisk, 0},   {DriveType::Unknown, 0},
                 {DriveType::NoRootDir, 0}};
    for (const auto& c : cases) {
        DriveBench bench;
        bench.SelectAll();
        bench.AddDrive("E:/", c.type, GiB, 2 * GiB);
        SampleDrives(*bench.store, bench.system, 0);
        EXPECT_EQ(bench.Slot('E').present, c.present) << int(c.type);
        EXPECT_EQ(bench.Slot('E').number, c.present);
        if (!c.present) {
            // A drive that was never present shows -1, unlike one that disappears after a sample,
            // which keeps its last percentage.
            EXPECT_EQ(bench.Slot('E').usedPercent, -1.0);
        }
    }
}

TEST(DriveSpace, LowerCaseLettersUseTheUpperCaseSlot) {
    DriveBench bench;
    bench.SelectAll();
    bench.AddDrive("c:/", DriveType::Fixed, GiB, 2 * GiB);
    bench.system.driveRoots.push_back("1:/");  // not a letter: ignored
    SampleDrives(*bench.store, bench.system, 0);
    EXPECT_EQ(bench.Slot('C').present, 1);
    EXPECT_EQ(bench.Slot('C').letter, "C");
}

TEST(DriveSpace, DetailsAreReadOnEveryFourthTickForSelectedDrives) {
    DriveBench bench;
    bench.AddDrive("C:/", DriveType::Fixed, GiB, 2 * GiB);
    bench.AddDrive("D:/", DriveType::Fixed, GiB, 2 * GiB);
    bench.Slot('C').selected = 1;
    // Ticks 0 and 4 are the ones that read details, and only C is selected, so two reads are
    // expected in all. D is still marked present, but its total stays 0.
    for (int32_t tick = 0; tick < 8; ++tick) SampleDrives(*bench.store, bench.system, tick);
    EXPECT_EQ(bench.system.freeSpaceReads, 2);
    EXPECT_EQ(bench.system.labelReads, 2);
    EXPECT_EQ(bench.Slot('D').totalBytes, 0.0);
    EXPECT_EQ(bench.Slot('D').present, 1);
    bench.system.drives['C'].freeToCaller = 0;
    // Tick 9 is no multiple of 4, so the old free space remains; tick 12 picks up the new value of
    // 0.
    SampleDrives(*bench.store, bench.system, 9);
    EXPECT_EQ(bench.Slot('C').freeBytes, double(GiB));
    SampleDrives(*bench.store, bench.system, 12);
    EXPECT_EQ(bench.Slot('C').freeBytes, 0.0);
}

TEST(DriveSpace, FailedSizeQueryKeepsSizesAndLabelFailureLeavesItEmpty) {
    DriveBench bench;
    bench.SelectAll();
    bench.AddDrive("C:/", DriveType::Fixed, GiB, 2 * GiB);
    SampleDrives(*bench.store, bench.system, 0);
    // From here both queries fail at tick 4. The sizes stay at 1 of 2 GiB, not the new 9 GiB
    // total, but the label is emptied.
    bench.system.drives['C'].freeSpaceResult = 0;
    bench.system.drives['C'].labelResult = 0;
    bench.system.drives['C'].total = 9 * GiB;
    SampleDrives(*bench.store, bench.system, 4);
    EXPECT_EQ(bench.Slot('C').totalBytes, double(2 * GiB));
    EXPECT_EQ(bench.Slot('C').usedPercent, 50.0);
    EXPECT_EQ(bench.Slot('C').volumeLabel, "");

    DriveBench never;
    never.SelectAll();
    never.AddDrive("D:/", DriveType::Fixed, 0, 0);
    never.system.drives['D'].freeSpaceResult = 0;
    // No size was ever read, so the total is still 0 and the percentage comes out as NaN.
    SampleDrives(*never.store, never.system, 0);
    EXPECT_TRUE(std::isnan(never.Slot('D').usedPercent));
}

TEST(DriveSpace, OlderQueryCountsClustersWith32BitProducts) {
    FakeSystemInfo system;
    FakeDrive& drive = system.drives['C'];
    // A result of -1 sends ReadDiskSpace to the cluster counts, unlike 0, which means that the
    // query failed.
    drive.freeSpaceResult = -1;
    drive.geometry = {8, 512, 1000, 2'000'000};  // 4096-byte clusters, 8.19e9 bytes total
    double freeBytes = -5.0;
    double totalBytes = -5.0;
    ReadDiskSpace(system, "C:/", freeBytes, totalBytes);
    EXPECT_EQ(freeBytes, 4096000.0);
    // The product is kept to 32 bits: 8,192,000,000 wraps to 3,897,032,704. The free figure, 1000
    // * 4096, fits and is exact.
    EXPECT_EQ(totalBytes, double(uint32_t(4096u * 2'000'000u)));
    drive.geometryResult = 0;
    // Minus 5 is a marker: still finding it afterwards shows that a failed geometry query leaves
    // both outputs alone.
    freeBytes = totalBytes = -5.0;
    ReadDiskSpace(system, "C:/", freeBytes, totalBytes);
    EXPECT_EQ(freeBytes, -5.0);
    EXPECT_EQ(totalBytes, -5.0);
}

TEST(DriveSpace, MissingDriveListMarksEveryDriveAbsentAndKeepsNumbers) {
    DriveBench bench;
    bench.SelectAll();
    bench.AddDrive("C:/", DriveType::Fixed, GiB, 2 * GiB);
    SampleDrives(*bench.store, bench.system, 0);
    bench.system.driveRootsResult = 0;
    EXPECT_EQ(SampleDrives(*bench.store, bench.system, 1), 0);
    EXPECT_EQ(bench.Slot('C').present, 0);
    EXPECT_EQ(bench.Slot('C').number, 1);
    EXPECT_EQ(bench.Slot('C').usedPercent, 50.0);
    // Slot C still carries number 1, so the lookup must also check presence.
    EXPECT_EQ(FindDriveByNumber(*bench.store, 1), nullptr);
}

}  // namespace
}  // namespace ostrel::test
