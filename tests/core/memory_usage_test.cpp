/*
 * Feeds SampleMemory scripted figures through FakeSystemInfo and checks what it leaves in a fresh
 * store. The figures come as available and total pairs for physical memory, page file and address
 * space. The store keeps the raw amounts and puts the used percentages into history rings. The
 * tick passed in decides which ring entry a sample lands in: the first sample fills entry 1, and
 * later ticks of the same second overwrite it.
 */
#include "metrics/memory_usage.h"

#include <gtest/gtest.h>

#include <vector>

#include "fakes/fake_system_info.h"
#include "support/fresh_store.h"

namespace ostrel::test {
namespace {

constexpr uint64_t GiB = uint64_t{1} << 30;

TEST(MemoryUsage, StoresValuesAndUsedPercents) {
    auto store = FreshStore();
    FakeSystemInfo system;
    // Each pair is available, then total. The used share follows from it: 1 of 4 GiB free gives
    // 75, 3 of 8 gives 62.5 and 96 of 128 gives 25.
    system.memory = {GiB, 4 * GiB, 3 * GiB, 8 * GiB, 96 * GiB, 128 * GiB};
    SampleMemory(*store, system, 0);
    EXPECT_EQ(store->memoryHistoryIndex, 1);
    EXPECT_EQ(store->physicalAvail, double(GiB));
    EXPECT_EQ(store->physicalTotal, double(4 * GiB));
    EXPECT_EQ(store->physicalUsedHistory[1], 75.0);
    EXPECT_EQ(store->pagefileUsedHistory[1], 62.5);
    EXPECT_EQ(store->virtualUsedHistory[1], 25.0);
    EXPECT_EQ(store->virtualTotal, double(128 * GiB));
    EXPECT_FALSE(HasValue(store->physicalUsedHistory[0]));
}

TEST(MemoryUsage, PageFileAvailableIsLimitedToItsTotal) {
    auto store = FreshStore();
    FakeSystemInfo system;
    // 5 GiB available of a 4 GiB page file would come out as -25 percent used, which readers take
    // for no value. Limited to 4 GiB it is 0.
    system.memory = {GiB, 2 * GiB, 5 * GiB, 4 * GiB, GiB, 2 * GiB};
    SampleMemory(*store, system, 0);
    EXPECT_EQ(store->pagefileAvail, double(4 * GiB));
    EXPECT_EQ(store->pagefileUsedHistory[1], 0.0);
}

TEST(MemoryUsage, FallsBackToTheOlderQueryWhereTheNewOneIsMissing) {
    auto store = FreshStore();
    FakeSystemInfo system;
    // -1 sends SampleMemory to basicMemory, while 0, as in the next test, is a plain failure with
    // no second query.
    system.memoryResult = -1;
    system.memory = {GiB, 64 * GiB, GiB, 64 * GiB, GiB, 64 * GiB};  // never used
    system.basicMemory = {1u << 30, 0xFFFFFFFFu, 0, 1u << 31, 1u << 29, 1u << 31};
    SampleMemory(*store, system, 0);
    EXPECT_EQ(store->physicalTotal, 4294967295.0);
    EXPECT_EQ(store->pagefileAvail, 0.0);
    EXPECT_EQ(store->pagefileUsedHistory[1], 100.0);
    EXPECT_EQ(store->virtualUsedHistory[1], 75.0);
}

TEST(MemoryUsage, FailedQueryStoresNothing) {
    auto store = FreshStore();
    FakeSystemInfo system;
    system.memory = {GiB, 4 * GiB, GiB, 4 * GiB, GiB, 4 * GiB};
    SampleMemory(*store, system, 0);
    // Had these figures been stored, entry 1 would now read 100 percent instead of the 75 from
    // tick 0.
    system.memoryResult = 0;
    system.memory = {0, 4 * GiB, 0, 4 * GiB, 0, 4 * GiB};
    SampleMemory(*store, system, 1);
    EXPECT_EQ(store->physicalAvail, double(GiB));
    EXPECT_EQ(store->physicalUsedHistory[1], 75.0);
}

TEST(MemoryUsage, EntryKeepsTheLastReadingOfItsSecond) {
    auto store = FreshStore();
    FakeSystemInfo system;
    const uint64_t availPerTick[] = {3, 2, 1, 0, 4};  // in GiB of 4
    for (int32_t tick = 0; tick < 5; ++tick) {
        const uint64_t avail = availPerTick[tick] * GiB;
        system.memory = {avail, 4 * GiB, avail, 4 * GiB, avail, 4 * GiB};
        SampleMemory(*store, system, tick);
    }
    // Ticks 0 to 3 share entry 1, so the reading with nothing available stays. Tick 4 opens entry
    // 2 with all 4 GiB free.
    EXPECT_EQ(store->physicalUsedHistory[1], 100.0);
    EXPECT_EQ(store->physicalUsedHistory[2], 0.0);
    EXPECT_EQ(store->memoryHistoryIndex, 2);
}

// A skin that shows no address-space value does not have it read (on Linux
// that is a read of /proc/self/statm a tick); the other values go on.
class AddressSpaceAsked : public FakeSystemInfo {
public:
    int QueryMemoryFigures(MemoryStatus& out, bool addressSpace) override {
        asked.push_back(addressSpace);
        const int result = FakeSystemInfo::QueryMemoryStatus(out);
        if (!addressSpace) out.availVirtual = out.totalVirtual = 0;
        return result;
    }
    std::vector<bool> asked;
};

TEST(MemoryUsage, TheAddressSpaceIsReadAndStoredOnlyWhenShown) {
    auto store = FreshStore();
    AddressSpaceAsked system;
    system.memory = {GiB, 4 * GiB, 3 * GiB, 8 * GiB, 96 * GiB, 128 * GiB};
    SampleMemory(*store, system, 0, false);
    EXPECT_EQ(store->physicalUsedHistory[1], 75.0);
    EXPECT_EQ(store->pagefileUsedHistory[1], 62.5);
    EXPECT_FALSE(HasValue(store->virtualUsedHistory[1]));
    EXPECT_EQ(store->virtualTotal, 0.0);
    // Tick 1 still writes entry 1, so the address space fills the place the first sample left
    // without a value.
    SampleMemory(*store, system, 1, true);
    EXPECT_EQ(store->virtualUsedHistory[1], 25.0);
    EXPECT_EQ(system.asked, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace ostrel::test
