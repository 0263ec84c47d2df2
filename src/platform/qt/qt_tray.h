/*
 * Shows one tray icon through QSystemTrayIcon and passes its clicks to a handler. Modify and
 * Remove return 0 until Add has succeeded.
 */
#pragma once
#include <QObject>
#include <QSystemTrayIcon>

#include "platform/tray.h"

namespace ostrel {

class QtTray : public QObject, public Tray {
    Q_OBJECT
public:
    QtTray();
    ~QtTray() override;

    int Add(const Surface& icon, const std::string& tip) override;
    int Modify(const Surface& icon, const std::string& tip) override;
    int Remove() override;
    void SetHandler(Handler handler) override { handler_ = std::move(handler); }

    // The icon as Qt holds it.
    const QSystemTrayIcon& icon() const { return icon_; }
    QSystemTrayIcon& qtIcon() { return icon_; }

private:
    void OnActivated(QSystemTrayIcon::ActivationReason reason);
    void Apply(const Surface& icon, const std::string& tip);

    QSystemTrayIcon icon_;
    // While false, activations are dropped, including one still queued when Remove ran.
    bool added_ = false;
    Handler handler_;
};

}  // namespace ostrel
