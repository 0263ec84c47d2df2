#pragma once
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <map>
#include <vector>

#include "platform/hotkeys.h"
#include "platform/qt/x11_key_table.h"

namespace ostrel {

// Hotkeys as key grabs on the X root window. X has no notion of a system-wide
// hotkey: a passive grab of the key (with each Caps Lock and Num Lock variant)
// sends its presses to this client wherever the focus is, and the grab fails with
// BadAccess while another client holds the same combination.
class QtHotkeys : public Hotkeys, private QAbstractNativeEventFilter {
public:
    // Uses the application's X connection. Under a platform without one (offscreen,
    // Wayland without XWayland) every registration fails.
    QtHotkeys();
    // Uses the given connection's first screen; the connection stays the caller's.
    explicit QtHotkeys(xcb_connection_t* connection);
    ~QtHotkeys() override;

    int Register(int id, int modifiers, int virtualKey) override;
    int Unregister(int id) override;
    void SetHandler(Handler handler) override { handler_ = std::move(handler); }

private:
    struct Grab {
        xcb_keycode_t keycode = 0;
        uint16_t state = 0;
        std::vector<uint16_t> variants;
    };

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    X11ModifierMasks ReadModifierMasks() const;
    xcb_keycode_t KeycodeFor(uint32_t keysym) const;
    bool GrabAll(const Grab& grab);
    void UngrabAll(const Grab& grab);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    X11ModifierMasks masks_;
    std::map<int, Grab> grabs_;  // by hotkey id
    Handler handler_;
    QObject context_;  // queued handler calls die with this object
};

}  // namespace ostrel
