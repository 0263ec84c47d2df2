#include "platform/win32/win32_message_box.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "dialog_watch.h"
#include "platform/win32/win32_window_centring.h"

namespace ostrel {
namespace {

// The point (0, 0) belongs to the primary monitor, whose top left corner is the origin of the
// screen coordinates.
MONITORINFO PrimaryMonitorInfo() {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
    return info;
}

Rect RectOf(const RECT& r) { return Rect{r.left, r.top, r.right, r.bottom}; }
Rect PrimaryWorkArea() { return RectOf(PrimaryMonitorInfo().rcWork); }
Rect PrimaryMonitor() { return RectOf(PrimaryMonitorInfo().rcMonitor); }

// A hidden popup of a known size stands for the box being placed.
class Box {
public:
    // A popup style without caption or border keeps the window at exactly the size asked for,
    // which the expected positions rely on. A failed creation leaves a null handle, so tests look
    // at handle() first.
    explicit Box(Size size) {
        window_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, size.width, size.height,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    ~Box() { DestroyWindow(window_); }
    HWND handle() const { return window_; }

private:
    HWND window_;
};

TEST(Win32WindowCentring, OverAShownOwnerAndInsideTheWorkArea) {
    const Rect work = PrimaryWorkArea();
    ASSERT_GT(work.width(), 400);
    Box box(Size{120, 80});
    ASSERT_NE(box.handle(), nullptr);
    Point at;
    {
        test::TestOwnerWindow owner(
            Rect{work.left + 200, work.top + 150, work.left + 500, work.top + 350});
        ASSERT_TRUE(CentredPositionOver(box.handle(), owner.handle(), &at));
        // The owner is 300 by 200, so its centre lies at 350, 250 from the work area's corner.
        // Taking off half the box, 60 and 40, gives 290, 210.
        EXPECT_EQ(at.x, work.left + 290);
        EXPECT_EQ(at.y, work.top + 210);
    }
    {
        // Over an owner in the corner, the box is pushed back inside.
        test::TestOwnerWindow owner(
            Rect{work.right - 50, work.bottom - 50, work.right + 50, work.bottom + 50});
        ASSERT_TRUE(CentredPositionOver(box.handle(), owner.handle(), &at));
        // The owner's centre is the corner itself, so a centred box would start 60 left of the
        // edge and stick out by half; its full width of 120 has to fit.
        EXPECT_EQ(at.x, work.right - 120);
        EXPECT_EQ(at.y, work.bottom - 80);
    }
    {
        test::TestOwnerWindow owner(
            Rect{work.left - 100, work.top - 100, work.left + 20, work.top + 20});
        ASSERT_TRUE(CentredPositionOver(box.handle(), owner.handle(), &at));
        // Centred, the box would start 100 to the left of the work area and 80 above it; both are
        // raised to the edge.
        EXPECT_EQ(at.x, work.left);
        EXPECT_EQ(at.y, work.top);
    }
}

TEST(Win32WindowCentring, OverTheMonitorWhileTheOwnerIsHiddenMinimisedOrMissing) {
    const Rect monitor = PrimaryMonitor();
    const Rect work = PrimaryWorkArea();
    SetCursorPos(monitor.left + 5, monitor.top + 5);
    Box box(Size{120, 80});
    // This owner sits near the corner, so centring over it would put the box at the work area's
    // top left. A result in the middle of the monitor therefore shows that the owner was ignored.
    test::TestOwnerWindow owner(
        Rect{work.left + 10, work.top + 10, work.left + 110, work.top + 60});
    // The whole monitor counts here, not the work area: on 1920 by 1080 at the origin the box goes
    // to 900, 500.
    const int x = monitor.left + (monitor.width() - 120) / 2;
    const int y = monitor.top + (monitor.height() - 80) / 2;
    Point at;
    ASSERT_TRUE(CentredPositionOver(box.handle(), nullptr, &at));
    EXPECT_EQ(at.x, x);
    EXPECT_EQ(at.y, y);
    // A minimised window still counts as visible to Windows, so this state needs its own check
    // besides the hidden one below.
    ShowWindow(owner.handle(), SW_MINIMIZE);
    ASSERT_TRUE(CentredPositionOver(box.handle(), owner.handle(), &at));
    EXPECT_EQ(at.x, x);
    EXPECT_EQ(at.y, y);
    ShowWindow(owner.handle(), SW_HIDE);
    ASSERT_TRUE(CentredPositionOver(box.handle(), owner.handle(), &at));
    EXPECT_EQ(at.x, x);
    EXPECT_EQ(at.y, y);
}

TEST(Win32MessageBox, TypesAndAnswers) {
    MessageRequest request;
    EXPECT_EQ(MessageBoxTypeOf(request), static_cast<unsigned>(MB_OK | MB_ICONINFORMATION));
    request.icon = MessageIcon::Warning;
    EXPECT_EQ(MessageBoxTypeOf(request), static_cast<unsigned>(MB_OK | MB_ICONWARNING));
    request.icon = MessageIcon::Question;
    request.buttons = MessageButtons::YesNo;
    EXPECT_EQ(MessageBoxTypeOf(request), static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION));
    struct Case {
        int result;
        MessageButtons buttons;
        MessageAnswer answer;
    };
    // A result of 0 is how MessageBox reports failure, whichever buttons were asked for. A
    // cancelled box gives an answer that its buttons offer: No for YesNo, Ok for a lone OK.
    const Case cases[] = {
        {0, MessageButtons::Ok, MessageAnswer::Failed},
        {0, MessageButtons::YesNo, MessageAnswer::Failed},
        {IDOK, MessageButtons::Ok, MessageAnswer::Ok},
        {IDYES, MessageButtons::YesNo, MessageAnswer::Yes},
        {IDNO, MessageButtons::YesNo, MessageAnswer::No},
        {IDCANCEL, MessageButtons::YesNo, MessageAnswer::No},
        {IDCANCEL, MessageButtons::Ok, MessageAnswer::Ok},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnswerFromMessageBox(c.result, c.buttons), c.answer) << c.result;
    }
}

// A real box: centred over its owner as it opens, the owner disabled meanwhile,
// and the button pressed comes back as the answer.
TEST(Win32MessageBox, ACentredBoxOverItsOwnerGivesTheButtonPressed) {
    struct Case {
        const wchar_t* caption;
        MessageButtons buttons;
        int press;
        MessageAnswer answer;
    };
    const Case cases[] = {
        {L"Question box", MessageButtons::YesNo, IDNO, MessageAnswer::No},
        {L"Question again", MessageButtons::YesNo, IDYES, MessageAnswer::Yes},
        {L"Notice box", MessageButtons::Ok, IDOK, MessageAnswer::Ok},
    };
    const Rect work = PrimaryWorkArea();
    test::TestOwnerWindow owner(
        Rect{work.left + 40, work.top + 30, work.left + 340, work.top + 230});
    for (const Case& c : cases) {
        const std::wstring caption(c.caption);
        // Copying character by character works because the captions are plain ASCII.
        SCOPED_TRACE(std::string(caption.begin(), caption.end()));
        MessageRequest request;
        request.caption = std::string(caption.begin(), caption.end());
        request.text = "First line\nsecond line";
        request.buttons = c.buttons;
        request.icon = MessageIcon::Question;
        request.centreOverOwner = true;
        Rect place;
        Point expected;
        bool ownerDisabled = false;
        test::DialogWatch watch(caption, [&](HWND box) {
            place = test::PlaceOf(box);
            // Worked out while the box is open, since its size depends on the system's font and
            // layout and is not known beforehand.
            CentredPositionOver(box, owner.handle(), &expected);
            ownerDisabled = !IsWindowEnabled(owner.handle());
            // The same message a click on the button sends, with its id in the low word. Posting
            // it lets this callback finish before the box closes.
            PostMessageW(box, WM_COMMAND, c.press, 0);
        });
        EXPECT_EQ(ShowMessageBox(owner.handle(), request), c.answer);
        // Without this stop, the checks below would compare values that the callback never filled
        // in.
        ASSERT_TRUE(watch.acted());
        EXPECT_TRUE(ownerDisabled);
        EXPECT_EQ(place.left, expected.x);
        EXPECT_EQ(place.top, expected.y);
        EXPECT_TRUE(IsWindowEnabled(owner.handle()));
    }
}

}  // namespace
}  // namespace ostrel
