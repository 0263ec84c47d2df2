/*
 * Builds native popup menus from a menu model and checks them, first by reading the items back,
 * then by opening real menus that the tests operate themselves. ShowPopup does not return while
 * its menu is open, so timers set on the owner window beforehand act from inside the modal loop:
 * SendKeys posts the session's keystrokes and CloseMenu ends a menu that outlives its deadline.
 * Both reach the running test through activeSession, which must be set before they can fire. A
 * chosen command waits in the Win32Timers queue until Run hands it to CommandLog.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_input.h"
#include "platform/win32/win32_menus.h"
#include "platform/win32/win32_timers.h"

namespace ostrel {
namespace {

struct ShownItem {
    UINT type = 0;
    UINT state = 0;
    UINT id = 0;
    HMENU submenu = nullptr;
    std::string text;
};

// Finds the item by index, not by command id, since the model gives separators and submenus no id.
// A failed read is reported with its position but does not end the test. The buffer is zeroed and
// one character longer than what is offered, so the text stays terminated.
ShownItem ReadItem(HMENU menu, UINT position) {
    wchar_t text[256] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    info.dwTypeData = text;
    info.cch = 255;
    EXPECT_TRUE(GetMenuItemInfoW(menu, position, TRUE, &info)) << position;
    return ShownItem{info.fType, info.fState, info.wID, info.hSubMenu, Utf8FromWide(text)};
}

// The key sequences further down depend on the letters and the order here: 'a' picks 101, 's'
// opens the submenu in which 'g' picks 103, 't' meets the greyed 102, and the first arrow down
// lands on Alpha.
Menu SampleMenu() {
    Menu menu;
    MenuItem alpha = MenuCommand(101, "&Alpha");
    alpha.checked = true;
    menu.items.push_back(alpha);
    menu.items.push_back(MenuSeparator());
    MenuItem beta = MenuCommand(102, "Be&ta && Co");
    beta.greyed = true;
    menu.items.push_back(beta);
    MenuItem sub = MenuSubmenu("スキン(&S)");
    sub.submenu.items.push_back(MenuCommand(103, "&Gamma"));
    MenuItem deep = MenuSubmenu("Deep");
    deep.greyed = true;
    deep.submenu.items.push_back(MenuCommand(104, "Inner"));
    sub.submenu.items.push_back(deep);
    menu.items.push_back(sub);
    menu.items.push_back(MenuSubmenu("&Empty"));
    return menu;
}

TEST(Win32Menus, TheModelBecomesAPopupMenuOfTheSameShape) {
    HMENU popup = BuildPopupMenu(SampleMenu());
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(GetMenuItemCount(popup), 5);

    const ShownItem alpha = ReadItem(popup, 0);
    EXPECT_EQ(alpha.type, static_cast<UINT>(MFT_STRING));
    EXPECT_EQ(alpha.state, static_cast<UINT>(MFS_CHECKED));
    EXPECT_EQ(alpha.id, 101u);
    EXPECT_EQ(alpha.submenu, nullptr);
    EXPECT_EQ(alpha.text, "&Alpha");

    EXPECT_EQ(ReadItem(popup, 1).type & MFT_SEPARATOR, static_cast<UINT>(MFT_SEPARATOR));

    const ShownItem beta = ReadItem(popup, 2);
    // MF_GRAYED may read back with MF_DISABLED added (MFS_GRAYED).
    EXPECT_EQ(beta.state & ~MF_DISABLED, static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(beta.id, 102u);
    // The mnemonic syntax is the system's own: passed on unchanged.
    EXPECT_EQ(beta.text, "Be&ta && Co");

    const ShownItem sub = ReadItem(popup, 3);
    EXPECT_EQ(sub.text, "スキン(&S)");
    EXPECT_EQ(sub.state, 0u);
    ASSERT_NE(sub.submenu, nullptr);
    ASSERT_EQ(GetMenuItemCount(sub.submenu), 2);
    EXPECT_EQ(ReadItem(sub.submenu, 0).id, 103u);
    const ShownItem deep = ReadItem(sub.submenu, 1);
    EXPECT_EQ(deep.text, "Deep");
    EXPECT_EQ(deep.state & ~MF_DISABLED, static_cast<UINT>(MF_GRAYED));
    ASSERT_NE(deep.submenu, nullptr);
    ASSERT_EQ(GetMenuItemCount(deep.submenu), 1);
    EXPECT_EQ(ReadItem(deep.submenu, 0).id, 104u);
    EXPECT_EQ(ReadItem(deep.submenu, 0).text, "Inner");

    const ShownItem empty = ReadItem(popup, 4);
    ASSERT_NE(empty.submenu, nullptr);
    EXPECT_EQ(GetMenuItemCount(empty.submenu), 0);

    EXPECT_TRUE(DestroyMenu(popup));
    // The submenus went with it.
    EXPECT_FALSE(IsMenu(sub.submenu));
    EXPECT_FALSE(IsMenu(deep.submenu));
}

// What the user does while the menu is open, posted from inside its modal
// loop: characters pick items by their mnemonic letters, keys are keys.
struct Keystroke {
    UINT message;
    WPARAM code;
};

struct MenuSession {
    std::vector<Keystroke> keys;
    bool menuWasOpen = false;
    bool deadlinePassed = false;
    RECT shownAt{};  // the menu's window on the screen
};

// A timer procedure receives no user data, so the session is handed over this way. It has to point
// to a live session for as long as SendKeys or CloseMenu may fire.
MenuSession* activeSession = nullptr;
constexpr UINT_PTR kKeysTimer = 71;
constexpr UINT_PTR kMenuDeadlineTimer = 72;

// The system's popup menu windows have the class "#32768".
BOOL CALLBACK FindShownMenu(HWND window, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (std::wstring(name) != L"#32768" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// Kills its timer first, so the keys go out only once. The open state and the window's rectangle
// are taken here because the menu is gone when ShowPopup returns. If no menu window is found,
// shownAt keeps its zeros and the size checks in the placement test fail.
void CALLBACK SendKeys(HWND window, UINT, UINT_PTR timer, DWORD) {
    KillTimer(window, timer);
    activeSession->menuWasOpen = Win32Input().IsPopupMenuOpen();
    HWND shown = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindShownMenu, reinterpret_cast<LPARAM>(&shown));
    if (shown != nullptr) GetWindowRect(shown, &activeSession->shownAt);
    // Posted, not sent: the messages queue up in order, and the menu's own loop takes them after
    // this callback has returned.
    for (const Keystroke& key : activeSession->keys) PostMessageW(window, key.message, key.code, 0);
}

// Keys that did not close the menu must not hang the test.
void CALLBACK CloseMenu(HWND window, UINT, UINT_PTR timer, DWORD) {
    KillTimer(window, timer);
    activeSession->deadlinePassed = true;
    EndMenu();
}

// A marker the test posts once the menu has closed. The log ends with it, so a command from the
// menu has to arrive before it to be counted.
constexpr int kAfterMenu = 900;
constexpr int kLoopDeadlineTimer = 2;

class CommandLog : public TimerEvents {
public:
    explicit CommandLog(Win32Timers& timers) : timers_(timers) {}
    std::vector<int> commands;
    // The only timer started here is the loop's deadline; 99 keeps that exit apart from the 0 of a
    // normal end.
    void OnTimer(int) override { timers_.Quit(99); }
    void OnCommand(int commandId) override {
        commands.push_back(commandId);
        if (commandId == kAfterMenu) timers_.Quit(0);
    }

private:
    Win32Timers& timers_;
};

struct ChoiceCase {
    const char* name;
    std::vector<Keystroke> keys;
    std::vector<int> posted;  // the commands that reach the queue
};

TEST(Win32Menus, AShownMenuPostsTheChosenCommandAfterItCloses) {
    const std::vector<ChoiceCase> cases = {
        {"mnemonic of a top-level item", {{WM_CHAR, 'a'}}, {101}},
        {"into a submenu and its item", {{WM_CHAR, 's'}, {WM_CHAR, 'g'}}, {103}},
        {"arrow keys and Enter", {{WM_KEYDOWN, VK_DOWN}, {WM_KEYDOWN, VK_RETURN}}, {101}},
        {"a greyed item does nothing", {{WM_CHAR, 't'}, {WM_KEYDOWN, VK_ESCAPE}}, {}},
        {"Escape closes it", {{WM_KEYDOWN, VK_ESCAPE}}, {}},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Win32Timers timers;
        ASSERT_TRUE(timers.isReady());
        CommandLog log(timers);
        timers.SetEvents(&log);
        Win32Menus menus(nullptr, timers);
        ASSERT_NE(menus.owner(), nullptr);
        MenuSession session{c.keys};
        activeSession = &session;
        ASSERT_NE(SetTimer(menus.owner(), kKeysTimer, 50, SendKeys), 0u);
        ASSERT_NE(SetTimer(menus.owner(), kMenuDeadlineTimer, 10000, CloseMenu), 0u);

        // The result is 1 for the Escape and greyed cases too: it says that the menu was shown,
        // not that something was chosen.
        EXPECT_EQ(menus.ShowPopup(SampleMenu(), Point{100, 100}), 1);
        // Stopped once the menu has closed, so that CloseMenu cannot fire later from another
        // message loop, after the session is over.
        KillTimer(menus.owner(), kMenuDeadlineTimer);
        EXPECT_TRUE(session.menuWasOpen);
        EXPECT_FALSE(session.deadlinePassed);
        EXPECT_FALSE(Win32Input().IsPopupMenuOpen());
        // Nothing is carried out inside the menu call.
        EXPECT_TRUE(log.commands.empty());

        timers.PostCommand(kAfterMenu);
        ASSERT_EQ(timers.StartTimer(kLoopDeadlineTimer, 5000), 1);
        EXPECT_EQ(timers.Run(), 0);
        // For the first case this gives {101, 900}, after a plain Escape just {900}.
        std::vector<int> expected = c.posted;
        expected.push_back(kAfterMenu);
        EXPECT_EQ(log.commands, expected);
        activeSession = nullptr;
    }
}

TEST(Win32Menus, TheMenuOpensAtThePointAndStaysOnTheScreen) {
    Win32Timers timers;
    Win32Menus menus(nullptr, timers);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor));
    const RECT screen = monitor.rcMonitor;
    // The second point lies three pixels from the bottom right corner. A menu larger than 20 by 20
    // cannot fit to the right of it or below it, so it has to be moved back.
    for (const Point at : {Point{100, 80}, Point{screen.right - 3, screen.bottom - 3}}) {
        SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
        MenuSession session{{{WM_KEYDOWN, VK_ESCAPE}}};
        activeSession = &session;
        SetTimer(menus.owner(), kKeysTimer, 50, SendKeys);
        SetTimer(menus.owner(), kMenuDeadlineTimer, 10000, CloseMenu);
        EXPECT_EQ(menus.ShowPopup(SampleMenu(), at), 1);
        KillTimer(menus.owner(), kMenuDeadlineTimer);
        const RECT shown = session.shownAt;
        ASSERT_GT(shown.right - shown.left, 20);
        ASSERT_GT(shown.bottom - shown.top, 20);
        EXPECT_GE(shown.left, screen.left);
        EXPECT_GE(shown.top, screen.top);
        EXPECT_LE(shown.right, screen.right);
        EXPECT_LE(shown.bottom, screen.bottom);
        if (at.x == 100) {
            // Room enough: its top left corner is the point.
            EXPECT_EQ(shown.left, 100);
            EXPECT_EQ(shown.top, 80);
        }
        activeSession = nullptr;
    }
}

TEST(Win32Menus, AMenuCannotOpenWhileAnotherIsOpen) {
    Win32Timers timers;
    Win32Menus menus(nullptr, timers);
    MenuSession session{{{WM_KEYDOWN, VK_ESCAPE}}};
    activeSession = &session;
    // Static, because a lambda with captures would not convert to a timer procedure. Starting
    // nested at -1 keeps a callback that never ran apart from a refusal, which is 0.
    static int nested = -1;
    static Win32Menus* shared = nullptr;
    shared = &menus;
    // Opened from inside the first menu's loop, as a click on the tray icon
    // while the menu is open would.
    SetTimer(menus.owner(), 73, 30, [](HWND window, UINT, UINT_PTR timer, DWORD) {
        KillTimer(window, timer);
        nested = shared->ShowPopup(SampleMenu(), Point{120, 120});
    });
    // At 200 ms the Escape comes after the nested attempt at 30 ms, so the first menu is still
    // open when the second is asked for.
    SetTimer(menus.owner(), kKeysTimer, 200, SendKeys);
    SetTimer(menus.owner(), kMenuDeadlineTimer, 10000, CloseMenu);
    EXPECT_EQ(menus.ShowPopup(SampleMenu(), Point{100, 100}), 1);
    KillTimer(menus.owner(), kMenuDeadlineTimer);
    EXPECT_EQ(nested, 0);
    EXPECT_FALSE(session.deadlinePassed);
    activeSession = nullptr;
}

}  // namespace
}  // namespace ostrel
