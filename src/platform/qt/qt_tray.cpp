#include "platform/qt/qt_tray.h"

#include <QIcon>
#include <QPixmap>

#include "platform/qt/qt_surface_image.h"
#include "platform/qt/qt_text.h"

namespace ostrel {

QtTray::QtTray() {
    // Queued, so the core's answer to a click (a modal menu, a dialog) never runs
    // inside the icon's own mouse handling.
    connect(&icon_, &QSystemTrayIcon::activated, this, &QtTray::OnActivated, Qt::QueuedConnection);
}

QtTray::~QtTray() { icon_.hide(); }

void QtTray::Apply(const Surface& icon, const std::string& tip) {
    icon_.setIcon(QIcon(QPixmap::fromImage(SurfaceToQImage(icon))));
    icon_.setToolTip(ToQString(tip));
}

// Without a notification area show() does nothing visible, and Qt docks the icon
// by itself once one starts; the icon counts as added either way.
int QtTray::Add(const Surface& icon, const std::string& tip) {
    if (icon.empty()) return 0;
    Apply(icon, tip);
    icon_.show();
    added_ = true;
    return 1;
}

int QtTray::Modify(const Surface& icon, const std::string& tip) {
    if (!added_ || icon.empty()) return 0;
    Apply(icon, tip);
    return 1;
}

int QtTray::Remove() {
    if (!added_) return 0;
    icon_.hide();
    added_ = false;
    return 1;
}

void QtTray::OnActivated(QSystemTrayIcon::ActivationReason reason) {
    if (!handler_ || !added_) return;
    switch (reason) {
        case QSystemTrayIcon::Trigger:
            handler_(TrayEvent::LeftPress);
            return;
        case QSystemTrayIcon::DoubleClick:
            handler_(TrayEvent::DoubleClick);
            return;
        case QSystemTrayIcon::Context:
            handler_(TrayEvent::RightRelease);
            return;
        default:
            return;
    }
}

}  // namespace ostrel
