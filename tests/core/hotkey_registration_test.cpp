/*
 * Registers and unregisters a HotkeySet against a fake system that records ids and can hold a key
 * combination elsewhere. Registration switches off the entries it could not get, and
 * unregistration then skips them, so the two calls must work on the same set. Both return 1 when
 * nothing failed and 0 otherwise.
 */
#include "shell/hotkey_registration.h"

#include <gtest/gtest.h>

#include "fakes/fake_hotkeys.h"

namespace ostrel {
namespace {

constexpr int kCtrlShift = kHotkeyCtrl | kHotkeyShift;

HotkeySet FourKeys(int32_t enabled) {
    HotkeySet set;
    set.enabled = enabled;
    const int keys[] = {'A', 'B', 'C', 'D'};
    for (std::size_t i = 0; i < kHotkeyCount; ++i) set.entries[i] = {1, kCtrlShift, keys[i]};
    return set;
}

TEST(RegisterHotkeys, DisablesTheEntriesThatAreHeldElsewhereAndKeepsTheRest) {
    test::FakeHotkeys hotkeys;
    hotkeys.heldElsewhere.insert({kCtrlShift, 'B'});
    HotkeySet set = FourKeys(1);
    set.entries[3].enabled = 0;

    // Entry 1 is refused, which makes the result 0. Entry 3 is off and is not tried, so ids 0 and
    // 2 remain.
    EXPECT_EQ(RegisterHotkeys(set, hotkeys), 0);
    EXPECT_EQ(hotkeys.registered.size(), 2u);
    EXPECT_EQ(hotkeys.registered.count(0), 1u);
    EXPECT_EQ(hotkeys.registered.count(2), 1u);
    EXPECT_EQ(set.entries[1].enabled, 0);
    EXPECT_EQ(set.entries[1].key, 'B');  // the key stays for the next try
    EXPECT_EQ(set.entries[0].enabled, 1);

    // Succeeds although only two ids are registered, because the refused entry was switched off
    // above.
    EXPECT_EQ(UnregisterHotkeys(set, hotkeys), 1);
    EXPECT_TRUE(hotkeys.registered.empty());
}

TEST(RegisterHotkeys, DoesNothingWhileHotkeysAreOff) {
    test::FakeHotkeys hotkeys;
    HotkeySet set = FourKeys(0);
    EXPECT_EQ(RegisterHotkeys(set, hotkeys), 1);
    EXPECT_EQ(UnregisterHotkeys(set, hotkeys), 1);
    EXPECT_EQ(hotkeys.registerCalls + hotkeys.unregisterCalls, 0);
    EXPECT_EQ(set, FourKeys(0));
}

TEST(RegisterHotkeys, StaysInsideTheFourEntriesWhateverTheCount) {
    test::FakeHotkeys hotkeys;
    HotkeySet set = FourKeys(1);
    // A count above the array's four entries is cut to four; below that it limits the work, so a
    // count of 2 leaves two of the four registered.
    set.count = 9;
    EXPECT_EQ(RegisterHotkeys(set, hotkeys), 1);
    EXPECT_EQ(hotkeys.registerCalls, 4);
    set.count = 2;
    EXPECT_EQ(UnregisterHotkeys(set, hotkeys), 1);
    EXPECT_EQ(hotkeys.registered.size(), 2u);
}

TEST(UnregisterHotkeys, ReportsAnEntryThatWasNotRegistered) {
    test::FakeHotkeys hotkeys;
    const HotkeySet set = FourKeys(1);
    EXPECT_EQ(UnregisterHotkeys(set, hotkeys), 0);
}

}  // namespace
}  // namespace ostrel
