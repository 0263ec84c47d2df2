#pragma once
#include <QAbstractNativeEventFilter>
#include <QBitmap>
#include <QImage>
#include <QObject>
#include <QWidget>
#include <memory>

#include "platform/main_window.h"
#include "platform/qt/x11_connection_loss.h"
#include "platform/qt/wallpaper_blend.h"
#include "platform/qt/x11_desktop.h"
#include "platform/qt/x11_window_states.h"

class QScreen;

namespace ostrel {

class TerminationSignals;

// The widget behind the main window: frameless, translucent, without task
// bar entry, showing the last pushed frame and nothing else.
class LayeredWidget : public QWidget {
public:
    LayeredWidget();

    void SetEvents(MainWindowEvents* events) { events_ = events; }
    MainWindowEvents* events() const { return events_; }
    // The pixels to show as they are, and the shape that cuts the holes
    // (a mask of AlphaMaskInto).
    // `changed` is where the pixels differ from the last ones; the rest of
    // the window need not be painted again.
    void Present(const QImage& pixels, const QImage& mask, const QRegion& changed);
    const QImage& presented() const { return pixels_; }
    // Widget pixels per frame pixel; the frame and its shape are stretched
    // over the widget when it is not 1.
    void SetFrameScale(qreal scale);
    qreal frameScale() const { return scale_; }
    // Lets go of the shown pixels until the next Present.
    void ReleasePixels() { pixels_ = QImage(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRegion ToWidget(const QRegion& frame) const;
    void ApplyMask();

    MainWindowEvents* events_ = nullptr;
    QImage pixels_;
    QImage mask_;
    QRegion frameMask_;  // in frame pixels
    qreal scale_ = 1.0;
};

class QtMainWindow : public QObject, public MainWindow, private QAbstractNativeEventFilter {
public:
    QtMainWindow();
    ~QtMainWindow() override;

    void SetEvents(MainWindowEvents* events) override;
    void Show() override;
    void ShowWithoutActivation() override;
    void Restore() override;
    void Hide() override;
    bool IsVisible() const override;
    void SetEnabled(bool enabled) override;
    bool IsEnabled() const override;
    void SetLayer(WindowLayer layer) override;
    void Raise() override;
    void Foreground() override;
    int Move(Point topLeft) override;
    int Resize(Size size) override;
    int ScreenRect(Rect& out) const override;
    void SetFrameScale(int32_t percent) override;
    int FramePoint(Point screen, Point& out) const override;
    void SetClickThrough(bool on) override;
    bool IsClickThrough() const override;
    int PushFrame(const Surface& frame, uint8_t alpha) override;
    int PushFrameArea(const Surface& frame, uint8_t alpha, Rect area) override;
    void CaptureMouse() override;
    void ReleaseMouse() override;
    void PostCloseRequest() override;

    // For the Qt layer and its tests.
    QWidget& widget() { return *widget_; }
    // Whether the last push was blended over the wallpaper by the program
    // because no compositor ran.
    bool blendsOverWallpaper() const { return blendsOverWallpaper_; }
    WindowLayer layer() const { return layer_; }

private:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void WatchScreen(QScreen* screen);
    // Qt pixels per frame pixel, and the widget's size and scale from it.
    qreal FrameScale() const;
    void ApplyFrameScale();
    // The native window of the widget now, or 0.
    uint32_t NativeWindow() const;
    void ApplyNetStates();
    // Puts the kept states on the current native window.
    void ApplyStates();
    // Shows the last pushed frame, blended over the wallpaper when needed;
    // `changed` is where it differs from the one shown before.
    void Present(const QRegion& changed);
    void Present() { Present(QRegion(scaled_.rect())); }
    // The device pixels the window covers now.
    QRect NativeArea() const;
    // Whether the wallpaper kept is the one under the window as it is now.
    bool WallpaperKept() const;
    void OnSignal(int number);

    std::unique_ptr<LayeredWidget> widget_;
    std::unique_ptr<TerminationSignals> signals_;
    std::unique_ptr<x11::ConnectionLossWatch> connectionLoss_;
    x11::Desktop desktop_;
    x11::WindowStates states_;
    QImage scaled_;  // last frame with the window alpha applied
    QImage mask_;    // its pixels with alpha, reused from push to push
    WallpaperBlend blend_;  // the frame over the wallpaper, without a compositor
    bool blendsOverWallpaper_ = false;
    // The states asked for, put on every new native window.
    int32_t framePercent_ = 0;  // 0: the screen's own scale
    QSize frameSize_;           // of the last Resize
    WindowLayer layer_ = WindowLayer::Normal;
    bool clickThrough_ = false;
};

}  // namespace ostrel
