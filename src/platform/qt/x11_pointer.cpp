#include "platform/qt/x11_pointer.h"

#include <cstdlib>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include "platform/qt/x11_reply.h"

namespace ostrel::x11 {

PointerConnection::~PointerConnection() {
    if (own_ != nullptr) xcb_disconnect(own_);
}

void PointerConnection::Connect() {
    if (tried_) return;
    tried_ = true;
    // Qt opens the display that DISPLAY names; the program passes it no other.
    if (Connection() == nullptr) return;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c) != 0) {
        xcb_disconnect(c);
        return;
    }
    own_ = c;
    WatchRawInput();
}

void PointerConnection::WatchRawInput() {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(own_, &xcb_input_id);
    if (extension == nullptr || !extension->present) return;
    // Raw events reach the root window through grabs only from 2.1 on.
    Reply<xcb_input_xi_query_version_reply_t> version(xcb_input_xi_query_version_reply(
        own_, xcb_input_xi_query_version(own_, 2, 2), nullptr));
    if (!version || version->major_version < 2 ||
        (version->major_version == 2 && version->minor_version < 1)) {
        return;
    }
    struct {
        xcb_input_event_mask_t head;
        uint32_t bits;
    } mask{};
    mask.head.deviceid = XCB_INPUT_DEVICE_ALL_MASTER;
    mask.head.mask_len = 1;
    mask.bits = XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE |
                XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS |
                XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE | XCB_INPUT_XI_EVENT_MASK_RAW_MOTION;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(own_)).data->root;
    Reply<xcb_generic_error_t> error(
        xcb_request_check(own_, xcb_input_xi_select_events_checked(own_, root, 1, &mask.head)));
    watching_ = !error;
}

void PointerConnection::TakeEvents(bool readSocket) {
    if (own_ == nullptr) return;
    bool any = false;
    // Only raw input events are selected here, and any of them outdates the reading.
    while (xcb_generic_event_t* event =
               readSocket ? xcb_poll_for_event(own_) : xcb_poll_for_queued_event(own_)) {
        any = true;
        std::free(event);
    }
    if (!any) return;
    known_ = false;
    rawInput_ = true;
    if (reportWanted_ && onRawInput_) onRawInput_();
}

void PointerConnection::Drain() { TakeEvents(true); }

bool PointerConnection::Watching() {
    Connect();
    return watching_ && xcb_connection_has_error(own_) == 0;
}

int PointerConnection::Descriptor() const {
    return own_ != nullptr ? xcb_get_file_descriptor(own_) : -1;
}

bool PointerConnection::TakeRawInput() {
    Drain();
    const bool came = rawInput_;
    rawInput_ = false;
    return came;
}

void PointerConnection::NewPoll() {
    if (watching_) {
        Drain();
    } else {
        known_ = false;
    }
}

int PointerConnection::Query(PointerState& out) {
    Connect();
    const bool own = own_ != nullptr && xcb_connection_has_error(own_) == 0;
    if (own) Drain();
    const auto now = std::chrono::steady_clock::now();
    const auto reuse = own && watching_ ? trust_ : kPointerReuse;
    if (known_ && now - readAt_ < reuse) {
        out = state_;
        return 1;
    }
    const int ok = own ? QueryPointerOn(own_, state_) : QueryPointer(state_);
    known_ = ok == 1;
    if (own && reportWanted_) TakeEvents(false);
    readAt_ = now;
    out = state_;
    return ok;
}

}  // namespace ostrel::x11
