/*
 * Drives real Win32MainWindow objects and checks them from outside, through the system's own calls
 * for styles, z-order, hit tests and screen pixels, and through the pixels and alpha kept by the
 * window's pusher. Frames go in with PushFrame or PushFrameArea, and the frame scale decides how
 * large the window becomes and how screen points map back to frame pixels. For input, messages are
 * sent or posted to the window and EventLog records the callbacks as text. Sent messages are
 * handled before the call returns, while posted ones and screen updates need PumpUntil to run the
 * message loop.
 */
#include "platform/win32/win32_main_window.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "message_pump.h"

namespace ostrel {
namespace {

// Each event as a word and its point, in the order they came.
class EventLog : public MainWindowEvents {
public:
    // Tests clear this between steps, so that a comparison covers the events of one step and also
    // catches an extra one.
    std::vector<std::string> seen;

    // The mouse callbacks record their point, so a press at (1, 2) becomes "left 1,2"; the others
    // leave a bare word.
    void OnMouseMove(Point p) override { Add("move", p); }
    void OnLeftPress(Point p) override { Add("left", p); }
    void OnLeftRelease(Point p) override { Add("left-up", p); }
    void OnRightPress(Point p) override { Add("right", p); }
    void OnReloadKey() override { seen.push_back("reload"); }
    void OnDeactivated() override { seen.push_back("deactivated"); }
    void OnMoved() override { seen.push_back("moved"); }
    void OnWorkAreaChanged() override { seen.push_back("work-area"); }
    void OnDisplayChanged() override { seen.push_back("display"); }
    void OnCloseRequest() override { seen.push_back("close"); }
    void OnSessionEnd() override { seen.push_back("session-end"); }
    void OnNotificationAreaRestarted() override { seen.push_back("tray-area"); }
    void OnDisplayLost() override { seen.push_back("display-lost"); }

private:
    void Add(const char* what, Point p) {
        seen.push_back(std::string(what) + " " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
};

// Takes the size from the window's rectangle on the screen, not from the last frame, so it shows
// what scaling did.
Size WindowSize(const Win32MainWindow& window) {
    Rect r;
    EXPECT_EQ(window.ScreenRect(r), 1);
    return {r.width(), r.height()};
}

// Copies the pixels out, row by row from the top, so that a later push cannot change what a test
// is comparing. Before there are pixels the result is empty, and a size check fails instead of a
// null pointer being read.
std::vector<uint32_t> PushedPixels(const Win32MainWindow& window) {
    const Size size = window.pusher().size();
    const uint32_t* bits = window.pusher().pixels();
    return bits == nullptr ? std::vector<uint32_t>{}
                           : std::vector<uint32_t>(bits, bits + size.width * size.height);
}

TEST(Win32MainWindow, ALayeredToolPopupWithoutTaskbarButton) {
    Win32MainWindow window;
    ASSERT_TRUE(window.isReady());
    HWND handle = window.Handle();
    wchar_t className[64] = {};
    GetClassNameW(handle, className, 64);
    EXPECT_EQ(std::wstring(className), L"OstrelMonitorClass");
    // A tool window has no taskbar button unless WS_EX_APPWINDOW forces one, so both bits matter,
    // as does the missing owner checked below.
    const LONG_PTR exStyle = GetWindowLongPtrW(handle, GWL_EXSTYLE);
    EXPECT_NE(exStyle & WS_EX_LAYERED, 0);
    EXPECT_NE(exStyle & WS_EX_TOOLWINDOW, 0);
    EXPECT_EQ(exStyle & WS_EX_APPWINDOW, 0);
    EXPECT_NE(GetWindowLongPtrW(handle, GWL_STYLE) & WS_POPUP, 0);
    EXPECT_EQ(GetWindow(handle, GW_OWNER), nullptr);
    EXPECT_FALSE(window.IsVisible());
    window.ShowWithoutActivation();
    EXPECT_TRUE(window.IsVisible());
    window.Hide();
    EXPECT_FALSE(window.IsVisible());
}

TEST(Win32MainWindow, APushedFrameIsWhatTheWindowHoldsAndSizesIt) {
    Win32MainWindow window;
    ASSERT_EQ(window.Move({40, 30}), 1);
    Surface frame(3, 2);
    // Premultiplied ARGB: no colour channel exceeds its alpha, as in 0x80400000 with red 0x40
    // under alpha 0x80. The six values cover opaque, partly covered and fully transparent pixels,
    // and must come back bit for bit.
    const std::vector<uint32_t> pixels{0xFF102030, 0x80400000, 0x00000000,
                                       0x40102030, 0xFFFFFFFF, 0x01010101};
    frame.pixels = pixels;
    ASSERT_EQ(window.PushFrame(frame, 200), 1);
    EXPECT_EQ(PushedPixels(window), pixels);
    // The window alpha is kept beside the pixels, not multiplied into them.
    EXPECT_EQ(window.pusher().alpha(), 200);
    EXPECT_EQ(WindowSize(window).width, 3);
    EXPECT_EQ(WindowSize(window).height, 2);
    Rect r;
    window.ScreenRect(r);
    EXPECT_EQ(r.left, 40);  // the push keeps the window where it is
    EXPECT_EQ(r.top, 30);
    // A surface with no pixels is refused.
    EXPECT_EQ(window.PushFrame(Surface(), 255), 0);
}

// The screen's pixel as red, green and blue.
uint32_t ScreenPixel(int x, int y) {
    // A null window asks for the device context of the whole screen, which has to be released
    // after the reading.
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    // COLORREF keeps red in the lowest byte, so the channels are put back in the 0xRRGGBB order
    // that the tests' constants use.
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

// Compares red, green and blue one by one and allows a difference of 2 in each, since blending
// rounds. The top byte is not looked at: the shifts stop at 16.
bool Near(uint32_t got, uint32_t wanted) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int d =
            static_cast<int>((got >> shift) & 0xFF) - static_cast<int>((wanted >> shift) & 0xFF);
        if (d < -2 || d > 2) return false;
    }
    return true;
}

// The test run's X server has no compositor and a black root window, so
// the screen shows each pixel blended over black: its premultiplied colour
// times the window's alpha. Far in a corner, where no other test's window is.
TEST(Win32MainWindow, TheScreenShowsTheFrameThroughTheWindowAlpha) {
    Win32MainWindow window;
    // The window is 4 by 4, so 40 pixels from the corner leaves it wholly on the screen.
    const int left = GetSystemMetrics(SM_CXSCREEN) - 40;
    const int top = GetSystemMetrics(SM_CYSCREEN) - 40;
    ASSERT_EQ(window.Move({left, top}), 1);
    Surface frame(4, 4, 0xFF336699);
    frame.at(1, 1) = 0x80400020;  // half covered: premultiplied
    // Topmost, so that another window cannot cover the pixels being read.
    window.SetLayer(WindowLayer::Topmost);
    ASSERT_EQ(window.PushFrame(frame, 255), 1);
    window.ShowWithoutActivation();
    // The screen may show the frame a little after the push, so the pixels are read again until
    // they match or the time is up.
    EXPECT_TRUE(PumpUntil([&] {
        return Near(ScreenPixel(left, top), 0x336699) &&
               Near(ScreenPixel(left + 1, top + 1), 0x400020);
    })) << std::hex
        << ScreenPixel(left, top) << " " << ScreenPixel(left + 1, top + 1);
    // The window alpha on top of the pixels' own.
    ASSERT_EQ(window.PushFrame(frame, 128), 1);
    // Each channel is scaled by 128/255. For 0x336699 that is 51 to about 26, 102 to 51 and 153 to
    // 77, which is 0x1A334D; 0x400020 becomes 0x200010.
    EXPECT_TRUE(PumpUntil([&] {
        return Near(ScreenPixel(left, top), 0x1A334D) &&
               Near(ScreenPixel(left + 1, top + 1), 0x200010);
    })) << std::hex
        << ScreenPixel(left, top) << " " << ScreenPixel(left + 1, top + 1);
}

TEST(Win32MainWindow, AnAreaPushChangesOnlyThatArea) {
    Win32MainWindow window;
    Surface frame(4, 3, 0xFF000000);
    ASSERT_EQ(window.PushFrame(frame, 255), 1);
    // Both pixels change in the same source frame, so only the area passed with the push can
    // explain why one arrives and the other does not.
    frame.at(1, 1) = 0xFFFF0000;  // inside the area
    frame.at(3, 2) = 0xFF00FF00;  // outside: not pushed
    ASSERT_EQ(window.PushFrameArea(frame, 255, Rect{0, 0, 2, 2}), 1);
    const std::vector<uint32_t> shown = PushedPixels(window);
    ASSERT_EQ(shown.size(), 12u);
    // Pixels are stored by rows of 4: (1, 1) is index 5 and (3, 2) is index 11, which still holds
    // the black of the first push.
    EXPECT_EQ(shown[1 * 4 + 1], 0xFFFF0000u);
    EXPECT_EQ(shown[2 * 4 + 3], 0xFF000000u);
    // A new alpha reaches the whole window.
    ASSERT_EQ(window.PushFrameArea(frame, 90, Rect{0, 0, 1, 1}), 1);
    // The alpha belongs to the window as a whole, so it changes even though the area pushed was a
    // single pixel.
    EXPECT_EQ(window.pusher().alpha(), 90);
}

// Window sizes round up and points round down. At 150 percent a 10 by 7 frame needs 15 by 10.5 and
// gets 15 by 11, so no part of the last row is lost. The window offset 3 maps to 3 / 1.5 = 2
// there, and to 1.5, taken as 1, at 200 percent.
TEST(Win32MainWindow, FramesAndPointsAtEachScale) {
    struct Case {
        int percent;
        Size window;
        Point frameAt33;  // the frame pixel under the window's corner + (3, 3)
    } const cases[] = {{100, {10, 7}, {3, 3}}, {150, {15, 11}, {2, 2}}, {200, {20, 14}, {1, 1}}};
    for (const Case& c : cases) {
        Win32MainWindow window;
        ASSERT_EQ(window.Move({100, 50}), 1);
        window.SetFrameScale(c.percent);
        // Resize takes the size in frame pixels; the scale set before it turns that into the
        // window's size.
        ASSERT_EQ(window.Resize({10, 7}), 1);
        EXPECT_EQ(WindowSize(window).width, c.window.width) << c.percent;
        EXPECT_EQ(WindowSize(window).height, c.window.height) << c.percent;
        Point at;
        ASSERT_EQ(window.FramePoint({103, 53}, at), 1);
        EXPECT_EQ(at.x, c.frameAt33.x) << c.percent;
        EXPECT_EQ(at.y, c.frameAt33.y) << c.percent;
        // Left of and above the window: outside the frame, not its edge.
        ASSERT_EQ(window.FramePoint({99, 49}, at), 1);
        // The point is one screen pixel outside. At 200 percent that is -0.5 of a frame pixel,
        // which must round down to -1; cutting it towards zero would give 0 and count as a hit on
        // the edge.
        EXPECT_EQ(at.x, -1) << c.percent;
        EXPECT_EQ(at.y, -1) << c.percent;
        // A pushed frame covers the whole window.
        ASSERT_EQ(window.PushFrame(Surface(10, 7, 0xFF808080), 255), 1);
        EXPECT_EQ(window.pusher().size().width, c.window.width) << c.percent;
        EXPECT_EQ(WindowSize(window).width, c.window.width) << c.percent;
    }
}

// Changing the scale redraws without a new push, so the window has to keep its last frame. That
// kept frame must include later area pushes: the first pixel was blue in the full push and red in
// the area push, and red is expected.
TEST(Win32MainWindow, ANewScaleKeepsTheCornerAndShowsTheLastFrameAnew) {
    Win32MainWindow window;
    ASSERT_EQ(window.Move({60, 70}), 1);
    ASSERT_EQ(window.Resize({2, 1}), 1);
    Surface frame(2, 1);
    frame.pixels = {0xFF0000FF, 0xFF00FF00};
    ASSERT_EQ(window.PushFrame(frame, 255), 1);
    frame.at(0, 0) = 0xFFFF0000;
    ASSERT_EQ(window.PushFrameArea(frame, 255, Rect{0, 0, 1, 1}), 1);
    window.SetFrameScale(200);
    Rect r;
    ASSERT_EQ(window.ScreenRect(r), 1);
    EXPECT_EQ(r.left, 60);
    EXPECT_EQ(r.top, 70);
    EXPECT_EQ(r.width(), 4);
    EXPECT_EQ(r.height(), 2);
    // At 200 percent each frame pixel becomes a 2 by 2 block, so the 2 by 1 frame turns into two
    // equal rows of four.
    const std::vector<uint32_t> expected{0xFFFF0000, 0xFFFF0000, 0xFF00FF00, 0xFF00FF00,
                                         0xFFFF0000, 0xFFFF0000, 0xFF00FF00, 0xFF00FF00};
    EXPECT_EQ(PushedPixels(window), expected);
}

// The windows above `window` in the z-order.
bool IsAbove(HWND upper, HWND lower) {
    // GW_HWNDNEXT steps to the next window below, so the walk goes down from `upper` and returns
    // true if it meets `lower` on the way.
    for (HWND w = GetWindow(upper, GW_HWNDNEXT); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
        if (w == lower) return true;
    }
    return false;
}

TEST(Win32MainWindow, LayersPutTheWindowAboveOrBelowTheOthers) {
    Win32MainWindow window;
    // A plain window of the system's STATIC class, not topmost, serves as the neighbour to compare
    // the z-order with.
    HWND other = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr,
                                 nullptr, nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    ShowWindow(other, SW_SHOWNOACTIVATE);
    window.ShowWithoutActivation();
    HWND self = window.Handle();

    window.SetLayer(WindowLayer::Topmost);
    EXPECT_NE(GetWindowLongPtrW(self, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    EXPECT_TRUE(IsAbove(self, other));

    window.SetLayer(WindowLayer::Bottom);
    // Leaving the topmost layer must also take the style bit away, or the window would still stay
    // above ordinary ones.
    EXPECT_EQ(GetWindowLongPtrW(self, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    EXPECT_TRUE(IsAbove(other, self));
    // Raising, or another program putting it on top, leaves it at the bottom.
    window.Raise();
    // This goes straight to the system and past the class's own methods, so the bottom place has
    // to hold without SetLayer being called again.
    SetWindowPos(self, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_TRUE(IsAbove(other, self));

    window.SetLayer(WindowLayer::Normal);
    EXPECT_EQ(GetWindowLongPtrW(self, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    // In the normal layer Raise works again, which shows that the hold of the bottom layer was let
    // go.
    window.Raise();
    EXPECT_TRUE(IsAbove(self, other));
    // Coming forward at another start raises it as well as activating it.
    SetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Makes sure the neighbour really is on top first; otherwise the check after Foreground would
    // prove nothing.
    ASSERT_TRUE(IsAbove(other, self));
    window.Foreground();
    EXPECT_TRUE(IsAbove(self, other));
    DestroyWindow(other);
}

TEST(Win32MainWindow, ClickThroughIsTheTransparentStyleAlone) {
    Win32MainWindow window;
    HWND self = window.Handle();
    EXPECT_FALSE(window.IsClickThrough());
    window.SetClickThrough(true);
    EXPECT_TRUE(window.IsClickThrough());
    const LONG_PTR on = GetWindowLongPtrW(self, GWL_EXSTYLE);
    EXPECT_NE(on & WS_EX_TRANSPARENT, 0);
    EXPECT_NE(on & WS_EX_LAYERED, 0);  // still layered: the frame stays
    window.SetClickThrough(false);
    EXPECT_FALSE(window.IsClickThrough());
    // Compares the whole extended style, so switching off may clear the transparent bit and
    // nothing else.
    EXPECT_EQ(GetWindowLongPtrW(self, GWL_EXSTYLE), on & ~static_cast<LONG_PTR>(WS_EX_TRANSPARENT));
    // The system's hit test passes through it: what lies below is found.
    // On top, near a corner where no other test's window opens.
    const POINT inside{GetSystemMetrics(SM_CXSCREEN) - 50, 130};
    // The window is 20 by 20 and its corner lies 10 left of and above the point, which puts the
    // point at its middle.
    ASSERT_EQ(window.Move({inside.x - 10, inside.y - 10}), 1);
    // Opaque pixels are needed: the system's hit test also passes through fully transparent pixels
    // of a layered window, which would hide the effect of the style.
    ASSERT_EQ(window.PushFrame(Surface(20, 20, 0xFFFFFFFF), 255), 1);
    window.SetLayer(WindowLayer::Topmost);
    window.ShowWithoutActivation();
    EXPECT_EQ(WindowFromPoint(inside), self);
    window.SetClickThrough(true);
    EXPECT_NE(WindowFromPoint(inside), self);
    window.SetClickThrough(false);
    EXPECT_EQ(WindowFromPoint(inside), self);
}

// Sends messages straight to the window and expects exactly the listed event for each, or none.
// The point (-3, -12) travels as two 16-bit halves, so the window must read them as signed; read
// as unsigned, -3 would come out as 65533.
TEST(Win32MainWindow, MessagesBecomeEvents) {
    Win32MainWindow window;
    EventLog log;
    window.SetEvents(&log);
    HWND self = window.Handle();
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const char* event;  // null: no event
    } const cases[] = {
        {WM_MOUSEMOVE, 0, MAKELPARAM(7, 9), "move 7,9"},
        // A captured pointer left of and above the window.
        {WM_MOUSEMOVE, 0, MAKELPARAM(-3, -12), "move -3,-12"},
        {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 2), "left 1,2"},
        {WM_LBUTTONUP, 0, MAKELPARAM(4, 5), "left-up 4,5"},
        {WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(6, 8), "right 6,8"},
        {WM_KEYDOWN, VK_F5, 0, "reload"},
        {WM_KEYDOWN, VK_F4, 0, nullptr},
        {WM_ACTIVATE, WA_INACTIVE, 0, "deactivated"},
        {WM_DISPLAYCHANGE, 32, MAKELPARAM(1024, 768), "display"},
        {WM_SETTINGCHANGE, SPI_SETWORKAREA, 0, "work-area"},
        {WM_SETTINGCHANGE, SPI_SETDESKWALLPAPER, 0, nullptr},
        {WM_ENDSESSION, FALSE, 0, nullptr},  // another program cancelled the end
        {WM_ENDSESSION, TRUE, 0, "session-end"},
        {WM_CLOSE, 0, 0, "close"},
    };
    for (const Case& c : cases) {
        log.seen.clear();
        // SendMessageW returns only after the window has handled the message, so the log can be
        // read at once without pumping.
        SendMessageW(self, c.message, c.wParam, c.lParam);
        const std::vector<std::string> expected =
            c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{};
        EXPECT_EQ(log.seen, expected) << std::hex << c.message << " " << c.wParam;
    }
    // The window outlives a close request: the program decides.
    EXPECT_TRUE(IsWindow(self));
    log.seen.clear();
    // TRUE lets the session end go on. The event is raised already at the question, not only at
    // the WM_ENDSESSION that follows it.
    EXPECT_EQ(SendMessageW(self, WM_QUERYENDSESSION, 0, 0), TRUE);
    EXPECT_EQ(log.seen, std::vector<std::string>{"session-end"});
    log.seen.clear();
    ASSERT_EQ(window.Move({33, 44}), 1);
    // One move gives one event, and it has arrived by the time Move returns.
    EXPECT_EQ(log.seen, std::vector<std::string>{"moved"});
    // Without a receiver a close request still does not destroy the window.
    window.SetEvents(nullptr);
    // The system's default handling of WM_CLOSE destroys the window, so the message must be kept
    // from it even when there is nobody to tell.
    SendMessageW(self, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(self));
}

// Posting lets the caller finish before the close event runs, so code that asks for the close is
// not re-entered by its handler.
TEST(Win32MainWindow, APostedCloseRequestArrivesFromTheLoop) {
    Win32MainWindow window;
    EventLog log;
    window.SetEvents(&log);
    window.PostCloseRequest();
    EXPECT_TRUE(log.seen.empty());  // not inside the call
    EXPECT_TRUE(PumpUntil([&] { return !log.seen.empty(); }));
    EXPECT_EQ(log.seen, std::vector<std::string>{"close"});
}

TEST(Win32MainWindow, DisabledAndCaptured) {
    Win32MainWindow window;
    EXPECT_TRUE(window.IsEnabled());
    window.SetEnabled(false);
    EXPECT_FALSE(window.IsEnabled());
    // Asks the system as well, so that IsEnabled cannot pass on a flag of its own.
    EXPECT_FALSE(IsWindowEnabled(window.Handle()));
    window.SetEnabled(true);
    EXPECT_TRUE(window.IsEnabled());
    window.ShowWithoutActivation();
    window.CaptureMouse();
    // GetCapture reports the capture of the calling thread, which is the thread that made the
    // window here.
    EXPECT_EQ(GetCapture(), window.Handle());
    window.ReleaseMouse();
    EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
}  // namespace ostrel
