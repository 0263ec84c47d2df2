/*
 * Tests QtMainWindow from both sides: what it shows for a pushed frame, and what it reports back
 * through MainWindowEvents. Frames go in as premultiplied ARGB surfaces with a window alpha, and
 * come out as a grabbed image and a mask, which is the window's shape. Input is sent as synthetic
 * Qt events and read back from the list RecordingEvents keeps. Tests that push frames size the
 * window to the frame first.
 */
#include "platform/qt/qt_main_window.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <vector>

#include "qt/event_wait.h"

namespace ostrel {
namespace {

enum class Got { Move, LeftPress, LeftRelease, RightPress, Reload, Deactivated, Moved, Close };

// One reported event. `at` stays at its default for events that carry no position, so whole
// sequences can be compared field by field.
struct Recorded {
    Got what;
    Point at;
};

// Keeps the reported events in order of arrival. The callbacks with empty bodies leave no trace,
// so a test that counts entries does not notice them.
class RecordingEvents : public MainWindowEvents {
public:
    void OnMouseMove(Point p) override { got.push_back({Got::Move, p}); }
    void OnLeftPress(Point p) override { got.push_back({Got::LeftPress, p}); }
    void OnLeftRelease(Point p) override { got.push_back({Got::LeftRelease, p}); }
    void OnRightPress(Point p) override { got.push_back({Got::RightPress, p}); }
    void OnReloadKey() override { got.push_back({Got::Reload, {}}); }
    void OnDeactivated() override { got.push_back({Got::Deactivated, {}}); }
    void OnMoved() override { got.push_back({Got::Moved, {}}); }
    void OnWorkAreaChanged() override {}
    void OnDisplayChanged() override {}
    void OnCloseRequest() override { got.push_back({Got::Close, {}}); }
    void OnSessionEnd() override {}
    void OnNotificationAreaRestarted() override {}
    void OnDisplayLost() override {}

    std::vector<Recorded> got;
};

// Gives each test a fresh window, not yet shown, with the recorder attached before anything can be
// reported.
class QtMainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QtMainWindow>();
        window->SetEvents(&events);
    }

    std::unique_ptr<QtMainWindow> window;
    RecordingEvents events;
};

// Reads the pixel as one 32-bit word, so the image must already be in a 32-bit format; the callers
// convert to premultiplied ARGB first. Coordinates are not checked.
uint32_t Pixel(const QImage& image, int x, int y) {
    return reinterpret_cast<const uint32_t*>(image.constScanLine(y))[x];
}

// Every channel times alpha / 255, rounded.
uint32_t ScaledPixel(uint32_t pixel, uint32_t alpha) {
    // Works on the four bytes separately, and adding 127 before the division rounds to the nearest
    // value. With alpha 128, 0xff806040 becomes 0x80403020: 0xff gives (255 * 128 + 127) / 255 =
    // 128, and 0x80 gives 64. Scaling alpha along with the colours keeps the pixel premultiplied.
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        out |= ((((pixel >> shift) & 0xffu) * alpha + 127u) / 255u) << shift;
    }
    return out;
}

TEST_F(QtMainWindowTest, ShowsThePushedFrameThroughTheWindowAlpha) {
    ASSERT_EQ(window->Resize({4, 2}), 1);
    Surface frame(4, 2, 0xff804020u);
    frame.at(1, 0) = 0;            // a hole
    frame.at(2, 1) = 0x80008000u;  // half transparent
    ASSERT_EQ(window->PushFrame(frame, 128), 1);
    window->ShowWithoutActivation();
    EXPECT_FALSE(window->blendsOverWallpaper());  // offscreen composes alpha itself

    // grab() renders the widget into a pixmap, so this checks what the widget paints. The
    // conversion fixes the word layout that Pixel relies on.
    const QImage shown =
        window->widget().grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(shown.size(), QSize(4, 2));
    // The window alpha scales all four channels: 0xff804020 at 128 gives 0x80402010. The half
    // transparent pixel below goes from 0x80008000 to 0x40004000 in the same way.
    EXPECT_EQ(Pixel(shown, 0, 0), 0x80402010u);
    EXPECT_EQ(Pixel(shown, 1, 0), 0x00000000u);
    EXPECT_EQ(Pixel(shown, 2, 1), 0x40004000u);
    // The hole is cut out of the window's shape; the other pixels are in it.
    const QRegion mask = window->widget().mask();
    EXPECT_FALSE(mask.contains(QPoint(1, 0)));
    EXPECT_TRUE(mask.contains(QPoint(0, 0)));
    EXPECT_TRUE(mask.contains(QPoint(2, 1)));
    // A surface without pixels is refused with 0.
    EXPECT_EQ(window->PushFrame(Surface(), 255), 0);
}

TEST_F(QtMainWindowTest, EachPushReplacesThePixelsAndTheShapeOfTheLast) {
    ASSERT_EQ(window->Resize({3, 1}), 1);
    window->ShowWithoutActivation();
    // The first two pushes keep the hole in place and change only the colour. The third moves the
    // hole from 0 to 2, so pixel 0 must come back into the shape and pixel 2 must leave it, both
    // in the image and in the mask.
    const struct {
        int hole;
        uint32_t colour;
        uint8_t alpha;
    } pushes[] = {{0, 0xff102030u, 255}, {0, 0xff405060u, 255}, {2, 0xff806040u, 128}};
    for (const auto& push : pushes) {
        Surface frame(3, 1, push.colour);
        frame.at(push.hole, 0) = 0;
        ASSERT_EQ(window->PushFrame(frame, push.alpha), 1);
        const QImage shown =
            window->widget().grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QRegion mask = window->widget().mask();
        const uint32_t seen =
            push.alpha == 255 ? push.colour : ScaledPixel(push.colour, push.alpha);
        for (int x = 0; x < 3; ++x) {
            const bool inside = x != push.hole;
            EXPECT_EQ(mask.contains(QPoint(x, 0)), inside) << x;
            EXPECT_EQ(Pixel(shown, x, 0), inside ? seen : 0u) << x;
        }
    }
}

// The frame changes only inside the area: a button pressed, and a hole
// where its corner is transparent.
TEST_F(QtMainWindowTest, AnAreaPushShowsTheChangedPixelsAndShape) {
    ASSERT_EQ(window->Resize({4, 3}), 1);
    window->ShowWithoutActivation();
    Surface frame(4, 3, 0xff204060u);
    ASSERT_EQ(window->PushFrame(frame, 128), 1);
    frame.at(1, 1) = 0xff808080u;
    frame.at(2, 1) = 0;
    // The area takes in both changed pixels. The loops below compare the whole frame, so pixels
    // outside the area must survive from the first push with their alpha applied.
    ASSERT_EQ(window->PushFrameArea(frame, 128, Rect{1, 1, 3, 2}), 1);
    const QImage shown =
        window->widget().grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRegion mask = window->widget().mask();
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(Pixel(shown, x, y), ScaledPixel(frame.at(x, y), 128)) << x << "," << y;
            EXPECT_EQ(mask.contains(QPoint(x, y)), frame.at(x, y) != 0) << x << "," << y;
        }
    }
    // A frame of another size has no last frame to patch: it is shown whole.
    ASSERT_EQ(window->Resize({2, 2}), 1);
    // The area names only the corner pixel, yet the check reads (1, 1), which is right only if the
    // whole frame was taken.
    ASSERT_EQ(window->PushFrameArea(Surface(2, 2, 0xff00ff00u), 255, Rect{0, 0, 1, 1}), 1);
    const QImage resized =
        window->widget().grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(Pixel(resized, 1, 1), 0xff00ff00u);
}

TEST_F(QtMainWindowTest, AnInvisibleFrameLeavesNoPixelInTheShape) {
    window->Resize({3, 3});
    // The pixels are opaque white; it is the window alpha of 0 that makes the frame invisible.
    window->PushFrame(Surface(3, 3, 0xffffffffu), 0);
    const QRegion mask = window->widget().mask();
    EXPECT_FALSE(mask.isEmpty());  // an empty mask would show the whole window
    // Together with the check above, this means the mask has to lie wholly outside the frame.
    EXPECT_FALSE(mask.intersects(QRect(0, 0, 3, 3)));
}

TEST_F(QtMainWindowTest, MovesResizesAndReadsItsRectangle) {
    EXPECT_EQ(window->Move({120, 80}), 1);
    EXPECT_EQ(window->Resize({200, 100}), 1);
    // A zero width is refused and the earlier size stays: the right edge read below is still 120 +
    // 200 = 320, one past the last pixel column.
    EXPECT_EQ(window->Resize({0, 100}), 0);
    Rect r;
    ASSERT_EQ(window->ScreenRect(r), 1);
    EXPECT_EQ(r.left, 120);
    EXPECT_EQ(r.top, 80);
    EXPECT_EQ(r.right, 320);
    EXPECT_EQ(r.bottom, 180);
}

// A position at the end of the int range reads back without overflowing (the
// sanitizer build turns an overflow into a failure).
TEST_F(QtMainWindowTest, ARectangleAtTheEndOfTheRangeDoesNotOverflow) {
    EXPECT_EQ(window->Resize({200, 100}), 1);
    // Adding the width of 200 to this position would pass INT_MAX. The result of the move is not
    // checked, since only the rectangle read back matters here.
    window->Move({INT_MAX - 10, INT_MAX - 10});
    Rect r;
    ASSERT_EQ(window->ScreenRect(r), 1);
    EXPECT_GE(r.right, r.left);
    EXPECT_GE(r.bottom, r.top);
}

TEST_F(QtMainWindowTest, VisibilityFollowsShowAndHide) {
    EXPECT_FALSE(window->IsVisible());
    window->ShowWithoutActivation();
    EXPECT_TRUE(window->IsVisible());
    window->Hide();
    EXPECT_FALSE(window->IsVisible());
    window->Show();
    EXPECT_TRUE(window->IsVisible());
    window->Hide();
    // Restore has to bring back a hidden window too.
    window->Restore();
    EXPECT_TRUE(window->IsVisible());
}

TEST_F(QtMainWindowTest, LayerAndClickThroughChangeStatesWithoutANewNativeWindow) {
    window->ShowWithoutActivation();
    // Asking for winId() makes Qt create the native window if there is none yet, so there is an id
    // and a handle to compare with at the end.
    const WId id = window->widget().winId();
    QWindow* handle = window->widget().windowHandle();
    ASSERT_NE(handle, nullptr);
    const Qt::WindowFlags flags = handle->flags();
    for (WindowLayer layer : {WindowLayer::Topmost, WindowLayer::Bottom, WindowLayer::Normal}) {
        window->SetLayer(layer);
        EXPECT_EQ(window->layer(), layer);
        // Qt's stacking flags would make its next show replace the window.
        EXPECT_EQ(handle->flags(), flags);
        EXPECT_TRUE(handle->flags().testFlag(Qt::Tool));
    }
    for (bool on : {true, false}) {
        window->SetClickThrough(on);
        EXPECT_EQ(window->IsClickThrough(), on);
    }
    EXPECT_EQ(window->widget().winId(), id);
    EXPECT_EQ(window->widget().windowHandle(), handle);
}

TEST_F(QtMainWindowTest, AFrameScaleSizesTheWindowAndMapsPointsBackToFramePixels) {
    window->Move({40, 30});
    window->Resize({100, 50});
    // The percentages count device pixels per frame pixel, while widget sizes are in Qt pixels,
    // hence the division by this ratio. On a display with ratio 2, 200 percent comes to one Qt
    // pixel per frame pixel.
    const qreal ratio = window->widget().devicePixelRatioF();
    struct Case {
        int32_t percent;
        qreal scale;  // Qt pixels per frame pixel
    };
    // Zero percent stands apart: it means one Qt pixel per frame pixel whatever the ratio.
    for (const Case& c : {Case{0, 1.0}, Case{200, 2.0 / ratio}, Case{150, 1.5 / ratio}}) {
        window->SetFrameScale(c.percent);
        EXPECT_EQ(window->widget().width(), qRound(100 * c.scale)) << c.percent;
        EXPECT_EQ(window->widget().height(), qRound(50 * c.scale)) << c.percent;
        Point at;
        // At 200 percent and ratio 1 the screen point is (40 + 60, 30 + 20) = (100, 50), which
        // must map back to frame pixel (30, 10).
        ASSERT_EQ(window->FramePoint({40 + qRound(30 * c.scale), 30 + qRound(10 * c.scale)}, at),
                  1);
        EXPECT_EQ(at.x, 30) << c.percent;
        EXPECT_EQ(at.y, 10) << c.percent;
        // One pixel left of and above the window. The division has to round down: at scale 2, -1 /
        // 2 cut towards zero would give 0, a pixel inside the frame.
        ASSERT_EQ(window->FramePoint({39, 29}, at), 1);
        EXPECT_EQ(at.x, -1) << "left of the window is outside the frame";
        EXPECT_EQ(at.y, -1);
    }
    // A new frame size keeps the chosen scale.
    window->Resize({60, 40});
    // The last scale set in the loop was 150 percent, so at ratio 1 the width is 90.
    EXPECT_EQ(window->widget().width(), qRound(60 * 1.5 / ratio));
}

TEST_F(QtMainWindowTest, APostedCloseRequestArrivesFromTheEventLoop) {
    window->PostCloseRequest();
    // Nothing may arrive during the post itself; the request has to wait for the event loop.
    EXPECT_TRUE(events.got.empty());
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return !events.got.empty(); }, 2000));
    EXPECT_EQ(events.got.front().what, Got::Close);
    EXPECT_EQ(events.got.size(), 1u);
}

TEST_F(QtMainWindowTest, ReportsPointerKeysMovesAndCloseInClientCoordinates) {
    window->Move({50, 60});
    window->Resize({100, 50});
    window->Show();
    // Placing and showing the window may already have reported events, and the comparison below
    // needs an exact list.
    events.got.clear();
    QWidget& w = window->widget();
    // Sends the event straight to the widget, so it is handled before the call returns and the
    // recorded order is the order of the calls. A release carries no held button, as Qt defines
    // the state after the event.
    const auto mouse = [&](QEvent::Type type, Qt::MouseButton button, QPoint at) {
        QMouseEvent e(type, QPointF(at), QPointF(w.mapToGlobal(at)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    };
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, {10, 20});
    mouse(QEvent::MouseMove, Qt::NoButton, {11, 22});
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {12, 23});
    mouse(QEvent::MouseButtonPress, Qt::RightButton, {30, 40});
    // The middle button, like F6 below, must report nothing; an extra entry would break the size
    // check.
    mouse(QEvent::MouseButtonPress, Qt::MiddleButton, {1, 1});
    for (int key : {int(Qt::Key_F5), int(Qt::Key_F6)}) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&w, &deactivate);
    w.close();

    const std::vector<Recorded> expected = {
        {Got::LeftPress, {10, 20}},
        {Got::Move, {11, 22}},
        {Got::LeftRelease, {12, 23}},
        {Got::RightPress, {30, 40}},
        {Got::Reload, {}},
        {Got::Deactivated, {}},
        {Got::Close, {}},
    };
    // Must stop the test on a mismatch, because the loop indexes both lists by the same count.
    ASSERT_EQ(events.got.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events.got[i].what, expected[i].what) << i;
        EXPECT_EQ(events.got[i].at.x, expected[i].at.x) << i;
        EXPECT_EQ(events.got[i].at.y, expected[i].at.y) << i;
    }
    EXPECT_TRUE(window->IsVisible());  // closing is the program's decision

    events.got.clear();
    window->Move({70, 60});
    // Move events may come later from the event loop, so wait for one instead of checking at once.
    test::ProcessEventsUntil([&] { return !events.got.empty(); }, 2000);
    ASSERT_FALSE(events.got.empty());
    // Looks only at the last entry, so more than one report for the same move is accepted.
    EXPECT_EQ(events.got.back().what, Got::Moved);
}

TEST_F(QtMainWindowTest, IsDisabledWhileAModalDialogIsOpen) {
    window->ShowWithoutActivation();
    EXPECT_TRUE(window->IsEnabled());
    {
        // The inner scope destroys the dialog, which ends the modal state before the next check.
        QDialog dialog;
        dialog.setModal(true);
        dialog.show();
        EXPECT_FALSE(window->IsEnabled());
    }
    EXPECT_TRUE(window->IsEnabled());
    // Disabling by call works without any dialog open and lasts until it is undone by call.
    window->SetEnabled(false);
    EXPECT_FALSE(window->IsEnabled());
    window->SetEnabled(true);
    EXPECT_TRUE(window->IsEnabled());
}

}  // namespace
}  // namespace ostrel
