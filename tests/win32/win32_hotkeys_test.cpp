#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "platform/win32/win32_hotkeys.h"

namespace ostrel {
namespace {

// Hotkeys belong to the whole desktop, and the tests of this tree run side by
// side in one: each test uses keys of its own, with all four modifiers, which
// no program is likely to hold.
constexpr int kAll = kHotkeyAlt | kHotkeyCtrl | kHotkeyShift | kHotkeyWin;

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

TEST(Win32Hotkeys, TheModifierBitsBecomeTheSystemFlags) {
    EXPECT_EQ(SystemHotkeyModifiers(0), 0u);
    EXPECT_EQ(SystemHotkeyModifiers(kHotkeyAlt), static_cast<UINT>(MOD_ALT));
    EXPECT_EQ(SystemHotkeyModifiers(kHotkeyCtrl), static_cast<UINT>(MOD_CONTROL));
    EXPECT_EQ(SystemHotkeyModifiers(kHotkeyShift), static_cast<UINT>(MOD_SHIFT));
    EXPECT_EQ(SystemHotkeyModifiers(kHotkeyWin), static_cast<UINT>(MOD_WIN));
    EXPECT_EQ(SystemHotkeyModifiers(kAll | 16 | 256),
              static_cast<UINT>(MOD_ALT | MOD_CONTROL | MOD_SHIFT | MOD_WIN));
}

TEST(Win32Hotkeys, RefusesIdsAndKeysOutOfRange) {
    Win32Hotkeys hotkeys;
    ASSERT_TRUE(hotkeys.isReady());
    struct Refused {
        int id;
        int key;
    };
    for (const Refused& r : std::vector<Refused>{{-1, VK_F13}, {4, VK_F13}, {100, VK_F13},
                                                {0, 0}, {0, -5}, {0, 255}, {0, 0x1000 + VK_F13}}) {
        EXPECT_EQ(hotkeys.Register(r.id, kAll, r.key), 0) << r.id << " " << r.key;
    }
    EXPECT_EQ(hotkeys.Unregister(0), 0);  // never registered
    EXPECT_EQ(hotkeys.Unregister(-1), 0);
}

TEST(Win32Hotkeys, AnIdOrACombinationInUseIsRefused) {
    Win32Hotkeys hotkeys;
    EXPECT_EQ(hotkeys.Register(0, kAll, VK_F14), 1);
    EXPECT_EQ(hotkeys.Register(0, kAll, VK_F15), 0);  // the id is taken
    EXPECT_EQ(hotkeys.Register(1, kAll, VK_F14), 0);  // the keys are taken by id 0
    // Taken by another holder, as another program would hold it.
    Win32Hotkeys other;
    EXPECT_EQ(other.Register(3, kAll, VK_F14), 0);
    // The same key with other modifiers is another combination.
    EXPECT_EQ(hotkeys.Register(1, kHotkeyAlt | kHotkeyCtrl | kHotkeyWin, VK_F14), 1);

    EXPECT_EQ(hotkeys.Unregister(0), 1);
    EXPECT_EQ(hotkeys.Unregister(0), 0);
    // Released at the system: another holder gets it now.
    EXPECT_EQ(other.Register(3, kAll, VK_F14), 1);
    EXPECT_EQ(hotkeys.Register(0, kAll, VK_F14), 0);
    EXPECT_EQ(other.Unregister(3), 1);
    EXPECT_EQ(hotkeys.Register(0, kAll, VK_F14), 1);
}

TEST(Win32Hotkeys, TheCombinationsAreReleasedWithTheObject) {
    {
        Win32Hotkeys hotkeys;
        ASSERT_EQ(hotkeys.Register(2, kAll, VK_F16), 1);
    }
    Win32Hotkeys later;
    EXPECT_EQ(later.Register(2, kAll, VK_F16), 1);
}

TEST(Win32Hotkeys, APressReachesTheHandlerWithItsId) {
    Win32Hotkeys hotkeys;
    std::vector<int> pressed;
    hotkeys.SetHandler([&pressed](int id) { pressed.push_back(id); });
    ASSERT_EQ(hotkeys.Register(0, kAll, VK_F17), 1);
    ASSERT_EQ(hotkeys.Register(3, kAll, VK_F18), 1);
    // The message the system sends when the keys are pressed: the keys are
    // not global under every system these tests run on, so it is posted.
    const UINT flags = MOD_ALT | MOD_CONTROL | MOD_SHIFT | MOD_WIN;
    PostMessageW(hotkeys.window(), WM_HOTKEY, 3, MAKELPARAM(flags, VK_F18));
    PostMessageW(hotkeys.window(), WM_HOTKEY, 0, MAKELPARAM(flags, VK_F17));
    PostMessageW(hotkeys.window(), WM_HOTKEY, 2, 0);  // no such hotkey here
    PostMessageW(hotkeys.window(), WM_HOTKEY, static_cast<WPARAM>(IDHOT_SNAPDESKTOP), 0);
    Pump();
    EXPECT_EQ(pressed, (std::vector<int>{3, 0}));
    // A press still queued when its hotkey is released is dropped.
    PostMessageW(hotkeys.window(), WM_HOTKEY, 3, MAKELPARAM(flags, VK_F18));
    EXPECT_EQ(hotkeys.Unregister(3), 1);
    Pump();
    EXPECT_EQ(pressed.size(), 2u);
}

}  // namespace
}  // namespace ostrel
