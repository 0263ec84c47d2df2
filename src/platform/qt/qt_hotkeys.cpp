/*
 * Registers hotkeys as X key grabs and turns the key presses they bring into handler calls.
 * Register translates a virtual key to a keycode and modifier state, grabs each lock variant on
 * the root window and stores the grab under its id. nativeEventFilter then compares incoming
 * presses with the stored grabs and queues the handler. A null connection_ means that hotkeys are
 * unavailable, and Register then returns 0.
 */
#include "platform/qt/qt_hotkeys.h"

#include <X11/keysym.h>
#include <xcb/xcb_keysyms.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>

namespace ostrel {

namespace {

xcb_window_t FirstRoot(xcb_connection_t* connection) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (!setup) return 0;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    return screens.rem > 0 ? screens.data->root : 0;
}

xcb_connection_t* ApplicationConnection() {
    auto* app = qGuiApp;
    if (!app) return nullptr;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

QtHotkeys::QtHotkeys() : QtHotkeys(ApplicationConnection()) {}

// A failed connection is stored as null, the one state that Register and the destructor test for.
QtHotkeys::QtHotkeys(xcb_connection_t* connection) : connection_(connection) {
    if (!connection_ || xcb_connection_has_error(connection_)) {
        connection_ = nullptr;
        return;
    }
    root_ = FirstRoot(connection_);
    if (QCoreApplication::instance()) QCoreApplication::instance()->installNativeEventFilter(this);
}

QtHotkeys::~QtHotkeys() {
    if (!connection_) return;
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
    for (const auto& [id, grab] : grabs_) UngrabAll(grab);
    // The connection outlives this object, so the buffered ungrab requests are sent now.
    xcb_flush(connection_);
}

// Gives the first keycode that produces the symbol, or 0 when there is none; callers treat 0 as
// "no such key".
xcb_keycode_t QtHotkeys::KeycodeFor(uint32_t keysym) const {
    // The key symbol table is read afresh so a keyboard layout changed since the
    // last registration is honoured.
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(connection_);
    if (!symbols) return 0;
    xcb_keycode_t found = 0;
    if (xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, keysym)) {
        found = codes[0] == XCB_NO_SYMBOL ? 0 : codes[0];
        std::free(codes);
    }
    xcb_key_symbols_free(symbols);
    return found;
}

X11ModifierMasks QtHotkeys::ReadModifierMasks() const {
    // These starting values stay for a key that is found in no modifier row, and for all of them
    // when the server gives no reply.
    X11ModifierMasks masks{XCB_MOD_MASK_1, XCB_MOD_MASK_4, 0};
    const xcb_keycode_t numLock = KeycodeFor(XK_Num_Lock);
    const xcb_keycode_t alt = KeycodeFor(XK_Alt_L);
    const xcb_keycode_t super = KeycodeFor(XK_Super_L);
    xcb_get_modifier_mapping_reply_t* reply =
        xcb_get_modifier_mapping_reply(connection_, xcb_get_modifier_mapping(connection_), nullptr);
    if (!reply) return masks;
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(reply);
    const int perModifier = reply->keycodes_per_modifier;
    // Modifier rows 0-2 are Shift, Lock and Control; only Mod1-Mod5 can carry
    // Num Lock, Alt or Super.
    for (int modifier = 3; modifier < 8; ++modifier) {
        // Row 4, for example, gives 1 << 4 = 16, the mask of Mod2.
        const uint16_t mask = static_cast<uint16_t>(1u << modifier);
        for (int k = 0; k < perModifier; ++k) {
            const xcb_keycode_t code = codes[modifier * perModifier + k];
            // Unused slots hold 0, and KeycodeFor also gives 0 for a missing key: without this
            // test the two would match and set a wrong mask.
            if (code == 0) continue;
            if (code == numLock) masks.numLock = mask;
            if (code == alt) masks.alt = mask;
            if (code == super) masks.win = mask;
        }
    }
    std::free(reply);
    return masks;
}

// Sends all the requests before waiting for the first answer. Each cookie is checked even after a
// failure, so that every error is collected and freed. Variants granted before or after a failed
// one stay grabbed; the caller has to release them.
bool QtHotkeys::GrabAll(const Grab& grab) {
    std::vector<xcb_void_cookie_t> cookies;
    for (uint16_t variant : grab.variants) {
        // With owner_events at 0 the press is reported on the root window, which nativeEventFilter
        // relies on. The asynchronous modes keep the keyboard and pointer from freezing during the
        // grab.
        cookies.push_back(xcb_grab_key_checked(connection_, 0, root_, variant, grab.keycode,
                                               XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    }
    bool all = true;
    for (xcb_void_cookie_t cookie : cookies) {
        if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
            all = false;
            std::free(error);
        }
    }
    return all;
}

void QtHotkeys::UngrabAll(const Grab& grab) {
    // Releasing a variant that another client holds leaves that client's grab alone.
    for (uint16_t variant : grab.variants) {
        xcb_ungrab_key(connection_, grab.keycode, root_, variant);
    }
}

// Returns 1 on success and 0 otherwise. An id already in use is refused and keeps its grab; it
// must be unregistered before it can take another key.
int QtHotkeys::Register(int id, int modifiers, int virtualKey) {
    if (!connection_ || !root_ || id < kFirstHotkeyId || id > kLastHotkeyId) return 0;
    if (grabs_.count(id)) return 0;
    const uint32_t keysym = KeysymForVirtualKey(virtualKey);
    if (!keysym) return 0;
    Grab grab;
    grab.keycode = KeycodeFor(keysym);
    if (!grab.keycode) return 0;
    // Kept in the member because nativeEventFilter reduces the state of a press with the same
    // masks.
    masks_ = ReadModifierMasks();
    grab.state = X11ModifiersFor(modifiers, masks_);
    // X lets a client grab the same combination twice; a desktop hotkey does not.
    for (const auto& [other, held] : grabs_) {
        if (held.keycode == grab.keycode && held.state == grab.state) return 0;
    }
    grab.variants = X11LockVariants(grab.state, masks_);
    if (!GrabAll(grab)) {
        // Some variants may have been granted; nothing may stay grabbed for an id that is not in
        // grabs_.
        UngrabAll(grab);
        xcb_flush(connection_);
        return 0;
    }
    grabs_[id] = grab;
    return 1;
}

int QtHotkeys::Unregister(int id) {
    auto found = grabs_.find(id);
    if (found == grabs_.end()) return 0;
    UngrabAll(found->second);
    // Ungrab requests have no reply to wait for, so they could otherwise linger in the output
    // buffer while the key stays taken.
    xcb_flush(connection_);
    grabs_.erase(found);
    return 1;
}

bool QtHotkeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !message) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only flags events made with SendEvent; the type is in the lower seven.
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS) return false;
    const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
    // Presses meant for the program's own windows name another window and go on to Qt.
    if (press->event != root_) return false;
    const uint16_t state = X11HotkeyState(press->state, masks_);
    for (const auto& [id, grab] : grabs_) {
        if (grab.keycode != press->detail || grab.state != state) continue;
        // Queued, so whatever the hotkey starts (a dialog, a menu) does not run
        // inside Qt's event processing.
        const int hotkey = id;
        QMetaObject::invokeMethod(
            &context_,
            [this, hotkey] {
                if (handler_) handler_(hotkey);
            },
            Qt::QueuedConnection);
        // The press is used up here, and Qt does not process it further.
        return true;
    }
    return false;
}

}  // namespace ostrel
