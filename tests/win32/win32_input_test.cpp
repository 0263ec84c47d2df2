#include <gtest/gtest.h>
#include <windows.h>

#include <thread>

#include "message_pump.h"
#include "platform/win32/win32_input.h"
#include "platform/win32/win32_message_window.h"

namespace ostrel {
namespace {

class ReportCount : public InputEvents {
public:
    void OnInputChanged() override { ++reports; }
    int reports = 0;
};

// A window of the test: it counts the mouse moves it gets and marks the
// moment a message posted to it after others comes through.
class TestWindow : public MessageReceiver {
public:
    static constexpr UINT kMarker = WM_APP + 7;

    explicit TestWindow(HelperWindowKind kind = HelperWindowKind::MessageOnly)
        : window_(CreateHelperWindow(L"OstrelInputTestWindow", kind, this)) {}
    ~TestWindow() override { DestroyHelperWindow(window_); }
    HWND handle() const { return window_; }

    LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_MOUSEMOVE) ++moves;
        if (message == kMarker) markerSeen = true;
        return DefWindowProcW(window, message, wParam, lParam);
    }

    // Everything posted before this call has been handled when it returns
    // true: posted messages come in order.
    bool PumpThroughPosted() {
        markerSeen = false;
        if (!PostMessageW(window_, kMarker, 0, 0)) return false;
        return PumpUntil([&] { return markerSeen; });
    }

    int moves = 0;
    bool markerSeen = false;

private:
    HWND window_;
};

// Neither raw input nor a posted message waits in the thread's queue.
bool QueueDrained() { return HIWORD(GetQueueStatus(QS_RAWINPUT | QS_POSTMESSAGE)) == 0; }

// Injected input reaches every process of the desktop, and the cursor is the
// desktop's: the tests that inject or move it run one at a time, whatever
// process runs them. None changes what another test sees: an unused key, a
// mouse move by nothing, the cursor over the test's own window and back.
class Win32InputOnTheDesktop : public testing::Test {
protected:
    void SetUp() override {
        lock_ = CreateMutexW(nullptr, FALSE, L"OstrelWin32InputTests");
        ASSERT_NE(lock_, nullptr);
        const DWORD waited = WaitForSingleObject(lock_, 60000);
        ASSERT_TRUE(waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED);
        locked_ = true;
        ASSERT_TRUE(GetCursorPos(&cursor_));
    }
    void TearDown() override {
        SetCursorPos(cursor_.x, cursor_.y);
        if (locked_) ReleaseMutex(lock_);
        if (lock_ != nullptr) CloseHandle(lock_);
    }

private:
    HANDLE lock_ = nullptr;
    bool locked_ = false;
    POINT cursor_{};
};

// Wine makes raw input only while some window has the foreground, and a test
// that destroys its foreground window leaves none. This window, off the
// screen and on a thread of its own, takes it back before each injection;
// the keys then go to that thread, never to the hooks of the test's.
class ForegroundHolder {
public:
    ForegroundHolder() {
        HANDLE made = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        thread_ = std::thread([this, made] {
            window_ = CreateHelperWindow(L"OstrelInputTestForeground",
                                         HelperWindowKind::HiddenTopLevel, nullptr);
            if (window_ != nullptr) {
                SetWindowPos(window_, nullptr, -3000, -3000, 10, 10,
                             SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
            }
            threadId_ = GetCurrentThreadId();
            SetEvent(made);
            MSG message;
            while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
            DestroyHelperWindow(window_);
        });
        WaitForSingleObject(made, INFINITE);
        CloseHandle(made);
    }
    ~ForegroundHolder() {
        PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
        thread_.join();
    }
    ForegroundHolder(const ForegroundHolder&) = delete;
    ForegroundHolder& operator=(const ForegroundHolder&) = delete;

    // The holder's thread takes the foreground as it handles the request.
    void TakeForeground() const {
        if (window_ == nullptr || GetForegroundWindow() == window_) return;
        SetForegroundWindow(window_);
        PumpUntil([&] { return GetForegroundWindow() == window_; }, 1000);
    }

private:
    std::thread thread_;
    HWND window_ = nullptr;
    DWORD threadId_ = 0;
};

void PressAndReleaseAnUnusedKey() {
    INPUT keys[2]{};
    keys[0].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = VK_F24;
    keys[1] = keys[0];
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ASSERT_EQ(SendInput(2, keys, sizeof(INPUT)), 2u);
}

// The mouse reports a move of no distance: raw input, and the cursor stays.
void MoveTheMouseByNothing() {
    INPUT move{};
    move.type = INPUT_MOUSE;
    move.mi.dwFlags = MOUSEEVENTF_MOVE;
    ASSERT_EQ(SendInput(1, &move, sizeof(INPUT)), 1u);
}

TEST(Win32Input, ReportsChangesWhileItsEventsAreSetAndOnlyOneInputAtATime) {
    ReportCount events;
    Win32Input first;
    EXPECT_EQ(first.ReportsChanges(), 0);  // nobody to tell
    EXPECT_TRUE(first.TakeChanges());      // unknown
    first.SetChangeEvents(&events);
    EXPECT_EQ(first.ReportsChanges(), 1);
    {
        // The system keeps one raw input target per process.
        Win32Input second;
        second.SetChangeEvents(&events);
        EXPECT_EQ(second.ReportsChanges(), 0);
        EXPECT_TRUE(second.TakeChanges());
    }
    first.SetChangeEvents(nullptr);
    EXPECT_EQ(first.ReportsChanges(), 0);
    Win32Input third;
    third.SetChangeEvents(&events);
    EXPECT_EQ(third.ReportsChanges(), 1);
}

TEST_F(Win32InputOnTheDesktop, RawInputOfEachDeviceGivesOneReportAndOneChange) {
    ReportCount events;
    TestWindow window;
    ForegroundHolder foreground;
    Win32Input input;
    input.SetChangeEvents(&events);
    ASSERT_EQ(input.ReportsChanges(), 1);
    input.TakeChanges();  // whatever came before

    // Asked with nothing changed: no report comes of the asking itself.
    input.ReportNextChange();
    ASSERT_TRUE(window.PumpThroughPosted());
    EXPECT_EQ(events.reports, 0);

    struct Case {
        const char* device;
        void (*inject)();
    } const cases[] = {
        {"keyboard", PressAndReleaseAnUnusedKey},
        {"mouse", MoveTheMouseByNothing},
    };
    int reports = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        input.TakeChanges();  // what the last case left
        input.ReportNextChange();
        input.ReportNextChange();  // asked twice: still one report
        ++reports;
        // Another test's window can take the foreground and go with it
        // between the holder's taking it and the injection: then it is
        // injected again.
        bool reported = false;
        for (int attempt = 0; attempt < 5 && !reported; ++attempt) {
            foreground.TakeForeground();
            c.inject();
            c.inject();  // two changes: still one report
            reported = PumpUntil([&] { return events.reports >= reports && QueueDrained(); }, 1000);
        }
        ASSERT_TRUE(reported);
        ASSERT_TRUE(window.PumpThroughPosted());
        EXPECT_EQ(events.reports, reports);
        // Neither input moved the cursor or held a key: the change is known
        // from the raw input alone, and told once.
        EXPECT_TRUE(input.TakeChanges());
        EXPECT_FALSE(input.TakeChanges());
        // Not asked again: more input is not reported, and the raw input
        // stopped, so that a moving mouse does not wake a polling program
        // at every step (Wine queues it as SendInput returns).
        foreground.TakeForeground();
        c.inject();
        EXPECT_EQ(HIWORD(GetQueueStatus(QS_RAWINPUT)), 0);
        ASSERT_TRUE(PumpUntil(QueueDrained));
        ASSERT_TRUE(window.PumpThroughPosted());
        EXPECT_EQ(events.reports, reports);
    }
}

// The window the cursor is set over, on top, where no other test's window
// opens.
constexpr RECT kOver{700, 20, 740, 60};

TEST_F(Win32InputOnTheDesktop, ASetCursorAndAMouseMessageOnAWindowOfTheThreadAreChanges) {
    ReportCount events;
    TestWindow window(HelperWindowKind::HiddenTopLevel);
    ASSERT_TRUE(SetWindowPos(window.handle(), HWND_TOPMOST, kOver.left, kOver.top,
                             kOver.right - kOver.left, kOver.bottom - kOver.top,
                             SWP_NOACTIVATE | SWP_SHOWWINDOW));
    Win32Input input;
    input.SetChangeEvents(&events);
    ASSERT_EQ(input.ReportsChanges(), 1);
    input.TakeChanges();

    // A cursor set by a program makes no raw input on Windows: while the
    // program polls, comparing the readings finds it.
    ASSERT_TRUE(SetCursorPos(kOver.left + 20, kOver.top + 20));
    EXPECT_TRUE(input.TakeChanges());
    EXPECT_FALSE(input.TakeChanges());

    // The window's mouse message, with the cursor where it was last taken.
    ASSERT_TRUE(PumpUntil([&] { return window.moves > 0; }));
    EXPECT_TRUE(input.TakeChanges());
    EXPECT_FALSE(input.TakeChanges());

    // A change before the ask is reported soon, once.
    ASSERT_TRUE(SetCursorPos(kOver.left + 10, kOver.top + 10));
    input.ReportNextChange();
    EXPECT_EQ(events.reports, 0);  // from the message loop, not from the call
    ASSERT_TRUE(window.PumpThroughPosted());
    EXPECT_EQ(events.reports, 1);
    ASSERT_TRUE(window.PumpThroughPosted());
    EXPECT_EQ(events.reports, 1);
}

}  // namespace
}  // namespace ostrel
