#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "platform/win32/win32_tray.h"

namespace ostrel {
namespace {

TEST(Win32Tray, TheTipIsCutToWhatTheNotificationAreaShows) {
    const std::string smile = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units
    struct TipCase {
        const char* name;
        std::string tip;
        std::wstring shown;
    };
    const std::vector<TipCase> cases = {
        {"short", "Ostrel Monitor", L"Ostrel Monitor"},
        {"empty", "", L""},
        {"exactly the limit", std::string(127, 'a'), std::wstring(127, L'a')},
        {"one over", std::string(128, 'a'), std::wstring(127, L'a')},
        {"Japanese counts characters, not bytes", std::string(43, 'x') + [] {
             std::string s;
             for (int i = 0; i < 100; ++i) s += "\xE3\x81\x82";  // あ
             return s;
         }(),
         std::wstring(43, L'x') + std::wstring(84, L'\x3042')},
        {"a pair that ends on the limit stays", std::string(125, 'a') + smile + "b",
         std::wstring(125, L'a') + L"\xD83D\xDE00"},
        {"a pair across the limit goes whole", std::string(126, 'a') + smile,
         std::wstring(126, L'a')},
        {"broken UTF-8 shows as a replacement", "a\xFF" "b", L"a\xFFFD" L"b"},
    };
    for (const TipCase& c : cases) {
        EXPECT_EQ(TrayTipText(c.tip), c.shown) << c.name;
    }
}

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

Surface SmallIcon(uint32_t colour) { return Surface(16, 16, colour); }

// Whether the running notification area holds the tray's icon: only an icon
// that is there can be modified.
bool ShellHasIcon(const Win32Tray& tray) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = tray.window();
    data.uID = kTrayIconId;
    return Shell_NotifyIconW(NIM_MODIFY, &data) != 0;
}

bool NotificationAreaRunning() { return FindWindowW(L"Shell_TrayWnd", nullptr) != nullptr; }

TEST(Win32Tray, AddModifyAndRemoveAnswerAsTheInterfaceSays) {
    Win32Tray tray;
    ASSERT_TRUE(tray.isReady());
    EXPECT_EQ(tray.Modify(SmallIcon(0xFF0000FF), "tip"), 0);  // nothing added yet
    EXPECT_EQ(tray.Remove(), 0);
    EXPECT_EQ(tray.Add(Surface(), "tip"), 0);
    EXPECT_EQ(tray.Modify(SmallIcon(0xFF0000FF), "tip"), 0);  // the failed add added nothing

    EXPECT_EQ(tray.Add(SmallIcon(0xFF0000FF), "Ostrel Monitor"), 1);
    EXPECT_EQ(ShellHasIcon(tray), NotificationAreaRunning());
    EXPECT_EQ(tray.Modify(SmallIcon(0x80008000), std::string(300, 'x')), 1);
    EXPECT_EQ(tray.Modify(Surface(), "tip"), 0);
    // Added again: the image is replaced, there is still one icon.
    EXPECT_EQ(tray.Add(SmallIcon(0xFFFF0000), "Ostrel Monitor"), 1);

    EXPECT_EQ(tray.Remove(), 1);
    EXPECT_FALSE(ShellHasIcon(tray));
    EXPECT_EQ(tray.Remove(), 0);
    EXPECT_EQ(tray.Modify(SmallIcon(0xFF0000FF), "tip"), 0);
}

TEST(Win32Tray, TheIconIsGoneWithTheObject) {
    HWND window = nullptr;
    {
        Win32Tray tray;
        ASSERT_EQ(tray.Add(SmallIcon(0xFF0000FF), "Ostrel Monitor"), 1);
        window = tray.window();
    }
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = window;
    data.uID = kTrayIconId;
    EXPECT_FALSE(Shell_NotifyIconW(NIM_MODIFY, &data));
    EXPECT_FALSE(IsWindow(window));
}

TEST(Win32Tray, ClicksArriveAsTheThreeEventsAfterTheNotificationReturns) {
    Win32Tray tray;
    ASSERT_EQ(tray.Add(SmallIcon(0xFF0000FF), "Ostrel Monitor"), 1);
    std::vector<TrayEvent> events;
    tray.SetHandler([&events](TrayEvent event) { events.push_back(event); });
    const auto send = [&tray](UINT mouseMessage, WPARAM iconId = kTrayIconId) {
        SendMessageW(tray.window(), kTrayCallbackMessage, iconId, mouseMessage);
    };

    // A double click as the shell reports it, then a right click.
    send(WM_MOUSEMOVE);
    send(WM_LBUTTONDOWN);
    send(WM_LBUTTONUP);
    send(WM_LBUTTONDBLCLK);
    send(WM_LBUTTONUP);
    send(WM_RBUTTONDOWN);
    send(WM_RBUTTONUP);
    send(WM_LBUTTONDOWN, kTrayIconId + 1);  // not this program's icon
    EXPECT_TRUE(events.empty());
    Pump();
    EXPECT_EQ(events, (std::vector<TrayEvent>{TrayEvent::LeftPress, TrayEvent::DoubleClick,
                                              TrayEvent::RightRelease}));

    // A click still queued when the icon goes is dropped with it.
    send(WM_RBUTTONUP);
    EXPECT_EQ(tray.Remove(), 1);
    Pump();
    EXPECT_EQ(events.size(), 3u);
}

TEST(Win32Tray, ARestartedNotificationAreaGetsTheIconBackAndIsReported) {
    Win32Tray tray;
    // A hidden top-level window, which the shell's broadcast reaches; a
    // message-only one would never hear of the restart.
    EXPECT_EQ(GetAncestor(tray.window(), GA_PARENT), GetDesktopWindow());
    EXPECT_FALSE(IsWindowVisible(tray.window()));
    int restarts = 0;
    tray.SetRestartHandler([&restarts] { ++restarts; });
    const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    ASSERT_NE(taskbarCreated, 0u);

    SendMessageW(tray.window(), taskbarCreated, 0, 0);
    EXPECT_EQ(restarts, 0);  // no icon, nothing to put back

    ASSERT_EQ(tray.Add(SmallIcon(0xFF0000FF), "Ostrel Monitor"), 1);
    // The shell lost the icon as a crashed one would.
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = tray.window();
    data.uID = kTrayIconId;
    Shell_NotifyIconW(NIM_DELETE, &data);
    SendMessageW(tray.window(), taskbarCreated, 0, 0);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(ShellHasIcon(tray), NotificationAreaRunning());
    // The program's own answer adds its icon again: the icon is replaced.
    EXPECT_EQ(tray.Add(SmallIcon(0xFF00FF00), "Ostrel Monitor"), 1);
    EXPECT_EQ(tray.Remove(), 1);
}

}  // namespace
}  // namespace ostrel
