#include "platform/qt/x11_window_states.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/qt/x11_desktop.h"
#include "platform/qt/x11_reply.h"

namespace ostrel::x11 {
namespace {

constexpr uint32_t kNetWmStateRemove = 0;
constexpr uint32_t kNetWmStateAdd = 1;
constexpr uint32_t kSourceApplication = 1;

}  // namespace

WindowStates::WindowStates() : connection_(Connection()) {
    if (connection_ == nullptr) return;
    root_ = FirstScreen(connection_)->root;
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(connection_, &xcb_shape_id);
    hasShape_ = shape != nullptr && shape->present;
    wmState_ = InternAtom(connection_, "_NET_WM_STATE");
    skipTaskbar_ = InternAtom(connection_, "_NET_WM_STATE_SKIP_TASKBAR");
    skipPager_ = InternAtom(connection_, "_NET_WM_STATE_SKIP_PAGER");
    above_ = InternAtom(connection_, "_NET_WM_STATE_ABOVE");
    below_ = InternAtom(connection_, "_NET_WM_STATE_BELOW");
}

bool WindowStates::MappedNow(uint32_t window) const {
    Reply<xcb_get_window_attributes_reply_t> reply(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
}

int WindowStates::ReadNetStates(uint32_t window, NetStates& out) const {
    std::vector<xcb_atom_t> atoms;
    if (!ReadAtoms(window, atoms)) return 0;
    const auto has = [&atoms](xcb_atom_t atom) {
        return std::find(atoms.begin(), atoms.end(), atom) != atoms.end();
    };
    out = {has(skipTaskbar_), has(skipPager_), has(above_), has(below_)};
    return 1;
}

bool WindowStates::ReadAtoms(uint32_t window, std::vector<uint32_t>& atoms) const {
    if (connection_ == nullptr || window == 0) return false;
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, wmState_, XCB_ATOM_ATOM, 0, 1024),
        nullptr));
    if (!reply) return false;
    atoms.clear();
    if (reply->format == 32) {
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        atoms.assign(data, data + xcb_get_property_value_length(reply.get()) / 4);
    }
    return true;
}

void WindowStates::AskWindowManager(uint32_t window, uint32_t action, uint32_t first,
                                    uint32_t second) const {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = wmState_;
    message.data.data32[0] = action;
    message.data.data32[1] = first;
    message.data.data32[2] = second;
    message.data.data32[3] = kSourceApplication;
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

void WindowStates::SetNetStates(uint32_t window, const NetStates& wanted, bool mapRequested) const {
    if (connection_ == nullptr || window == 0) return;
    const std::pair<xcb_atom_t, bool> ours[] = {{skipTaskbar_, wanted.skipTaskbar},
                                                {skipPager_, wanted.skipPager},
                                                {above_, wanted.above},
                                                {below_, wanted.below}};
    const bool mapped = MappedNow(window);
    if (!mapped) {
        // Only the window's own client writes the property of a withdrawn
        // window; the window manager drops it when the window is withdrawn.
        std::vector<xcb_atom_t> atoms;
        ReadAtoms(window, atoms);
        std::vector<xcb_atom_t> kept;
        for (xcb_atom_t atom : atoms) {
            const bool isOurs = std::any_of(std::begin(ours), std::end(ours),
                                            [atom](const auto& o) { return o.first == atom; });
            if (!isOurs && std::find(kept.begin(), kept.end(), atom) == kept.end()) {
                kept.push_back(atom);
            }
        }
        for (const auto& [atom, on] : ours) {
            if (on) kept.push_back(atom);
        }
        if (kept != atoms) {
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, wmState_, XCB_ATOM_ATOM,
                                32, static_cast<uint32_t>(kept.size()), kept.data());
        }
    }
    if (mapped || mapRequested) {
        // A request names at most two states; each changes one of the pairs.
        AskWindowManager(window, wanted.skipTaskbar ? kNetWmStateAdd : kNetWmStateRemove,
                         skipTaskbar_, 0);
        AskWindowManager(window, wanted.skipPager ? kNetWmStateAdd : kNetWmStateRemove, skipPager_,
                         0);
        // Taking one layer off before putting the other on never leaves
        // the window in both.
        const xcb_atom_t off = wanted.above ? below_ : above_;
        const xcb_atom_t on = wanted.above ? above_ : below_;
        const bool onWanted = wanted.above || wanted.below;
        AskWindowManager(window, kNetWmStateRemove, off, onWanted ? 0 : on);
        if (onWanted) AskWindowManager(window, kNetWmStateAdd, on, 0);
    }
    xcb_flush(connection_);
}

void WindowStates::SetInputPassThrough(uint32_t window, bool on) const {
    if (connection_ == nullptr || window == 0 || !hasShape_) return;
    if (on) {
        xcb_shape_rectangles(connection_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT,
                             XCB_CLIP_ORDERING_UNSORTED, window, 0, 0, 0, nullptr);
    } else {
        xcb_shape_mask(connection_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, window, 0, 0, XCB_NONE);
    }
    xcb_flush(connection_);
}

int WindowStates::InputPassesThrough(uint32_t window) const {
    if (connection_ == nullptr || window == 0 || !hasShape_) return -1;
    Reply<xcb_shape_get_rectangles_reply_t> reply(xcb_shape_get_rectangles_reply(
        connection_, xcb_shape_get_rectangles(connection_, window, XCB_SHAPE_SK_INPUT), nullptr));
    if (!reply) return -1;
    return reply->rectangles_len == 0 ? 1 : 0;
}

bool WindowStates::IsMapOf(const void* message, uint32_t window) {
    if (message == nullptr || window == 0) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) return false;
    return reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == window;
}

}  // namespace ostrel::x11
