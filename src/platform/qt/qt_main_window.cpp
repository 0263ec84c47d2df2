#include "platform/qt/qt_main_window.h"

#include <signal.h>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTransform>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/qt/layered_frame.h"
#include "platform/qt/qt_native_pixels.h"
#include "platform/qt/termination_signals.h"

namespace ostrel {
namespace {

Point ClientPoint(const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

}  // namespace

LayeredWidget::LayeredWidget()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint) {
    // The visual is chosen when the native window is made: these come first.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void LayeredWidget::Present(const QImage& pixels, const QImage& mask, const QRegion& changed) {
    pixels_ = pixels;
    // The shape changes with the skin, hardly ever between frames of one:
    // the server hears of it only when its bits change.
    if (!SameMask(mask, mask_)) {
        mask_ = mask.copy();  // the caller's mask stays unshared for its next frame
        // An empty region would mean "no shape at all": a frame without a
        // visible pixel gets a shape that lies outside the window instead.
        frameMask_ = QRegion(QBitmap::fromImage(mask));
        ApplyMask();
    }
    update(scale_ == 1.0 ? changed : ToWidget(changed));
}

void LayeredWidget::SetFrameScale(qreal scale) {
    if (scale == scale_) return;
    scale_ = scale;
    ApplyMask();
    update();
}

QRegion LayeredWidget::ToWidget(const QRegion& frame) const {
    // Whole widget pixels that cover the frame pixels, with a margin for
    // the filter that reads their neighbours.
    QRegion covered;
    for (const QRect& r : frame) {
        const QRectF scaled(r.x() * scale_, r.y() * scale_, r.width() * scale_,
                            r.height() * scale_);
        covered += scaled.toAlignedRect().adjusted(-1, -1, 1, 1) & rect();
    }
    return covered;
}

void LayeredWidget::ApplyMask() {
    const QRegion region =
        scale_ == 1.0 ? frameMask_ : QTransform::fromScale(scale_, scale_).map(frameMask_);
    setMask(region.isEmpty() ? QRegion(-1, -1, 1, 1) : region);
}

void LayeredWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The frame has one pixel per skin pixel; a screen of ratio 2 shows each
    // as 2 x 2 device pixels, sharp. A ratio like 1.5 would make some pixels
    // wider than others: the image is filtered instead.
    const qreal device = devicePixelRatioF() * scale_;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, device != std::floor(device));
    if (scale_ != 1.0) {
        // Another size than the screen's own: the frame is stretched over
        // the window, which Qt clips to the area to paint.
        painter.fillRect(event->rect(), Qt::transparent);
        if (!pixels_.isNull()) painter.drawImage(QRectF(rect()), pixels_, QRectF(pixels_.rect()));
        return;
    }
    // Qt's raster engine hands fills and copies of more than 95 rows to its
    // thread pool, waking several threads for work of a few microseconds:
    // bands of fewer rows stay on this thread.
    constexpr int kBandRows = 64;
    for (const QRect& area : event->region()) {
        for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
            const QRect band(area.left(), top, area.width(),
                             std::min(kBandRows, area.bottom() + 1 - top));
            painter.fillRect(band, Qt::transparent);
            if (!pixels_.isNull()) painter.drawImage(band.topLeft(), pixels_, band);
        }
    }
}

void LayeredWidget::mouseMoveEvent(QMouseEvent* event) {
    if (events_) events_->OnMouseMove(ClientPoint(event));
}

void LayeredWidget::mousePressEvent(QMouseEvent* event) {
    if (!events_) return;
    if (event->button() == Qt::LeftButton) events_->OnLeftPress(ClientPoint(event));
    if (event->button() == Qt::RightButton) events_->OnRightPress(ClientPoint(event));
}

void LayeredWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (events_ && event->button() == Qt::LeftButton) events_->OnLeftRelease(ClientPoint(event));
}

void LayeredWidget::keyPressEvent(QKeyEvent* event) {
    if (events_ && event->key() == Qt::Key_F5) events_->OnReloadKey();
}

void LayeredWidget::moveEvent(QMoveEvent*) {
    if (events_) events_->OnMoved();
}

void LayeredWidget::closeEvent(QCloseEvent* event) {
    // The program decides when it closes; it saves its settings first.
    event->ignore();
    if (events_) events_->OnCloseRequest();
}

bool LayeredWidget::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate && events_) events_->OnDeactivated();
    return QWidget::event(event);
}

QtMainWindow::QtMainWindow() : widget_(std::make_unique<LayeredWidget>()) {
    widget_->winId();  // the native window exists from now on
    widget_->installEventFilter(this);
    desktop_.WatchRootWindow();
    qApp->installNativeEventFilter(this);
    for (QScreen* screen : QGuiApplication::screens()) WatchScreen(screen);
    // A size chosen in device pixels needs another Qt size on a screen of
    // another ratio.
    if (QWindow* handle = widget_->windowHandle()) {
        connect(handle, &QWindow::screenChanged, this, [this](QScreen*) {
            // The device pixels under the window are counted anew.
            blend_.Forget();
            ApplyFrameScale();
            if (blendsOverWallpaper_) Present();
        });
    }
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        WatchScreen(screen);
        if (widget_->events()) widget_->events()->OnDisplayChanged();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, [this](QScreen*) {
        if (widget_->events()) widget_->events()->OnDisplayChanged();
    });
#ifndef QT_NO_SESSIONMANAGER
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
        if (widget_->events()) widget_->events()->OnSessionEnd();
    });
#endif
    signals_ = std::make_unique<TerminationSignals>([this](int number) { OnSignal(number); });
    connectionLoss_ = std::make_unique<x11::ConnectionLossWatch>([this] {
        if (widget_->events()) widget_->events()->OnDisplayLost();
    });
    // Holes are holes for clicks too, from the first frame on.
    AlphaMaskInto(QImage(1, 1, QImage::Format_ARGB32_Premultiplied), mask_);
    widget_->Present(QImage(), mask_, widget_->rect());
}

QtMainWindow::~QtMainWindow() {
    // Tearing the window down can still raise events (a deactivation); the
    // program may be gone by then.
    widget_->SetEvents(nullptr);
    widget_->removeEventFilter(this);
    qApp->removeNativeEventFilter(this);
}

void QtMainWindow::SetEvents(MainWindowEvents* events) { widget_->SetEvents(events); }

void QtMainWindow::WatchScreen(QScreen* screen) {
    connect(screen, &QScreen::availableGeometryChanged, this, [this](const QRect&) {
        if (widget_->events()) widget_->events()->OnWorkAreaChanged();
    });
    connect(screen, &QScreen::geometryChanged, this, [this](const QRect&) {
        if (widget_->events()) widget_->events()->OnDisplayChanged();
    });
}

void QtMainWindow::OnSignal(int number) {
    MainWindowEvents* events = widget_->events();
    if (events == nullptr) return;
    // Ctrl+C at a terminal is the user closing the program; the others come
    // from the session or the system going away.
    if (number == SIGINT) {
        events->OnCloseRequest();
    } else {
        events->OnSessionEnd();
    }
}

bool QtMainWindow::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    if (x11::WindowStates::IsMapOf(message, NativeWindow())) {
        // A window manager copies the input shape onto its frame when it
        // changes, not when it takes on a window that already has one.
        states_.SetInputPassThrough(NativeWindow(), clickThrough_);
    }
    switch (desktop_.Classify(message)) {
        case x11::RootEvent::WallpaperChanged:
            blend_.Forget();
            if (blendsOverWallpaper_) Present();
            break;
        case x11::RootEvent::CompositorChanged:
            // The frame shown suits the desktop no more: with a compositor it
            // carries its own alpha, without one it is blended by the program
            // over the wallpaper as it is now.
            blend_.Forget();
            Present();
            break;
        case x11::RootEvent::NotificationAreaStarted:
            if (widget_->events()) widget_->events()->OnNotificationAreaRestarted();
            break;
        case x11::RootEvent::None:
            break;
    }
    return false;
}

bool QtMainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != widget_.get()) return false;
    switch (event->type()) {
        case QEvent::Move:
            // What lies under the window changes with its place.
            if (blendsOverWallpaper_) Present();
            break;
        case QEvent::WinIdChange:
        case QEvent::Show:
            // A new native window, or one about to be mapped: window managers
            // drop a window's states when it is withdrawn, and Qt makes a new
            // window at some shows. The show event comes before the map.
            ApplyStates();
            break;
        default:
            break;
    }
    return false;
}

uint32_t QtMainWindow::NativeWindow() const {
    // The platform window can be made anew under the same widget; the
    // window handle knows the current one.
    const QWindow* handle = widget_->windowHandle();
    if (handle != nullptr && handle->handle() != nullptr)
        return static_cast<uint32_t>(handle->winId());
    return static_cast<uint32_t>(widget_->internalWinId());
}

void QtMainWindow::ApplyNetStates() {
    const x11::WindowStates::NetStates wanted{true, true, layer_ == WindowLayer::Topmost,
                                              layer_ == WindowLayer::Bottom};
    states_.SetNetStates(NativeWindow(), wanted, widget_->isVisible());
}

void QtMainWindow::ApplyStates() {
    // Qt keeps the geometry, the shape and the pixels on the widget and
    // gives them to each native window it makes; the rest is kept here.
    ApplyNetStates();
    states_.SetInputPassThrough(NativeWindow(), clickThrough_);
}

void QtMainWindow::Show() {
    widget_->setAttribute(Qt::WA_ShowWithoutActivating, false);
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
}

void QtMainWindow::ShowWithoutActivation() {
    widget_->setAttribute(Qt::WA_ShowWithoutActivating, true);
    widget_->show();
}

void QtMainWindow::Restore() {
    widget_->setWindowState(widget_->windowState() & ~Qt::WindowMinimized);
    Show();
}

void QtMainWindow::Hide() { widget_->hide(); }

bool QtMainWindow::IsVisible() const { return widget_->isVisible(); }

void QtMainWindow::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }

bool QtMainWindow::IsEnabled() const {
    // A modal dialog or message box of the program blocks the window too.
    return widget_->isEnabled() && QApplication::activeModalWidget() == nullptr;
}

void QtMainWindow::SetLayer(WindowLayer layer) {
    // Qt's stacking flags make its next show replace the native window by a
    // new one (and QWidget::setWindowFlags does at once): the layer is a
    // window manager state kept here with the others instead.
    layer_ = layer;
    ApplyNetStates();
}

void QtMainWindow::Raise() { widget_->raise(); }

void QtMainWindow::Foreground() {
    widget_->raise();
    widget_->activateWindow();
}

int QtMainWindow::Move(Point topLeft) {
    // Far beyond any screen, yet far from the end of the int range, where Qt's own
    // rectangle arithmetic would overflow.
    constexpr int kFarthest = 1 << 24;
    widget_->move(std::clamp(topLeft.x, -kFarthest, kFarthest),
                  std::clamp(topLeft.y, -kFarthest, kFarthest));
    return 1;
}

int QtMainWindow::Resize(Size size) {
    if (size.width <= 0 || size.height <= 0) return 0;
    frameSize_ = QSize(size.width, size.height);
    ApplyFrameScale();
    return 1;
}

qreal QtMainWindow::FrameScale() const {
    if (framePercent_ == 0) return 1.0;
    // Qt's pixels are the screen's device pixels divided by its ratio.
    return framePercent_ / 100.0 / widget_->devicePixelRatioF();
}

void QtMainWindow::ApplyFrameScale() {
    const qreal scale = FrameScale();
    widget_->SetFrameScale(scale);
    if (frameSize_.isEmpty()) return;
    widget_->setFixedSize(std::max(1, static_cast<int>(std::lround(frameSize_.width() * scale))),
                          std::max(1, static_cast<int>(std::lround(frameSize_.height() * scale))));
}

void QtMainWindow::SetFrameScale(int32_t percent) {
    framePercent_ = percent;
    ApplyFrameScale();
    // Without a compositor the wallpaper under the new size is blended in.
    if (blendsOverWallpaper_) Present();
}

int QtMainWindow::FramePoint(Point screen, Point& out) const {
    const QPoint corner = widget_->pos();
    const qreal scale = FrameScale();
    out = {static_cast<int>(std::floor((screen.x - corner.x()) / scale)),
           static_cast<int>(std::floor((screen.y - corner.y()) / scale))};
    return 1;
}

int QtMainWindow::ScreenRect(Rect& out) const {
    const QRect g = widget_->geometry();
    // Summed in 64 bits and held to the int range: a position from anywhere must not
    // overflow on its way to a rectangle.
    const auto end = [](int start, int length) {
        const long long sum = static_cast<long long>(start) + length;
        return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    };
    out = {g.x(), g.y(), end(g.x(), g.width()), end(g.y(), g.height())};
    return 1;
}

void QtMainWindow::SetClickThrough(bool on) {
    // Qt's own flag for this sets an input region of the window's size at
    // that moment and forgets it on a new native window: the input shape is
    // kept here instead, empty or the default that follows the window.
    clickThrough_ = on;
    states_.SetInputPassThrough(NativeWindow(), on);
}

bool QtMainWindow::IsClickThrough() const {
    const int passes = states_.InputPassesThrough(NativeWindow());
    return passes == -1 ? clickThrough_ : passes == 1;
}

int QtMainWindow::PushFrame(const Surface& frame, uint8_t alpha) {
    return PushFrameArea(frame, alpha, Rect{0, 0, frame.width, frame.height});
}

int QtMainWindow::PushFrameArea(const Surface& frame, uint8_t alpha, Rect area) {
    if (frame.empty()) return 0;
    // The widget shares the last frame's pixels; it paints only after the
    // next Present, so they may be overwritten in place.
    if (scaled_.size() != QSize(frame.width, frame.height)) {
        // Nothing to patch: a first frame or a new size.
        widget_->ReleasePixels();
        CopySurfaceInto(frame, scaled_);
        ScaleByWindowAlpha(scaled_, alpha);
        AlphaMaskInto(scaled_, mask_);
        Present();
        return 1;
    }
    // Only what differs from what the window shows is copied, painted and
    // sent to the server; most of a frame is the same as the one before.
    const QRect within = QRect(area.left, area.top, area.width(), area.height());
    const QRegion changed = ChangedArea(frame, alpha, scaled_, within);
    if (changed.isEmpty()) {
        // The frame is the same, but the wallpaper under a window that
        // moved or changed size may not be: it is blended in at once.
        if (blendsOverWallpaper_ && !WallpaperKept()) Present();
        return 1;
    }
    widget_->ReleasePixels();
    for (const QRect& rect : changed) {
        CopySurfaceAreaInto(frame, rect, scaled_);
        ScaleByWindowAlpha(scaled_, alpha, rect);
        AlphaMaskRowsInto(scaled_, rect.top(), rect.bottom(), mask_);
    }
    Present(changed);
    return 1;
}

QRect QtMainWindow::NativeArea() const { return NativeFromLogical(widget_->geometry()); }

bool QtMainWindow::WallpaperKept() const { return blend_.Holds(NativeArea(), scaled_.size()); }

void QtMainWindow::Present(const QRegion& changed) {
    const bool blended = blendsOverWallpaper_;
    blendsOverWallpaper_ = !desktop_.CompositorRunning();
    if (!blendsOverWallpaper_) {
        // The frames shown while a compositor runs are not blended: the next
        // blend starts from the wallpaper as it is then.
        if (blended) blend_.Forget();
        widget_->Present(scaled_, mask_, changed);
        return;
    }
    // Without a compositor the server ignores alpha: the program blends the
    // frame over the wallpaper itself and cuts the holes by shape. The
    // wallpaper is read in device pixels, once for each place and size of
    // the window and each wallpaper published, and kept in frame pixels.
    const QRect area = NativeArea();
    if (!blend_.Holds(area, scaled_.size())) {
        blend_.Keep(desktop_.RootBackground(area), area, scaled_.size());
    }
    // The widget lets go of the blended pixels, which are patched in place.
    widget_->ReleasePixels();
    const QRegion anew = blend_.Blend(scaled_, changed);
    // `changed` and the whole are in frame pixels.
    widget_->Present(blend_.pixels(), mask_, anew);
}

void QtMainWindow::CaptureMouse() { widget_->grabMouse(); }

void QtMainWindow::ReleaseMouse() { widget_->releaseMouse(); }

void QtMainWindow::PostCloseRequest() {
    LayeredWidget* widget = widget_.get();
    QMetaObject::invokeMethod(
        widget,
        [widget] {
            if (widget->events()) widget->events()->OnCloseRequest();
        },
        Qt::QueuedConnection);
}

}  // namespace ostrel
