#include "platform/qt/qt_hotkeys.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

// The grabs themselves need an X server: tests/desktop/hotkey_tray_test.sh covers them.
TEST(QtHotkeys, WithoutAnXServerEveryRegistrationFails) {
    QtHotkeys hotkeys;
    for (int id = kFirstHotkeyId; id <= kLastHotkeyId; ++id) {
        EXPECT_EQ(hotkeys.Register(id, kHotkeyCtrl | kHotkeyShift, 116), 0) << id;
        EXPECT_EQ(hotkeys.Unregister(id), 0) << id;
    }
}

}  // namespace
}  // namespace ostrel
