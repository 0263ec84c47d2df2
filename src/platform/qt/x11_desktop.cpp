#include "platform/qt/x11_desktop.h"

#include <cstring>

#include <QGuiApplication>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include "platform/qt/x11_reply.h"

namespace ostrel::x11 {
namespace {

// Bits per pixel the server uses in images of `depth`, or 0.
int BitsPerPixel(xcb_connection_t* c, uint8_t depth) {
    xcb_format_iterator_t it = xcb_setup_pixmap_formats_iterator(xcb_get_setup(c));
    for (; it.rem; xcb_format_next(&it)) {
        if (it.data->depth == depth) return it.data->bits_per_pixel;
    }
    return 0;
}

// Copies a Z-format image with 32 bits per pixel (blue, green, red, unused
// in least-significant-byte-first order) into `target` at `at`.
void CopyImage(const xcb_get_image_reply_t* reply, QSize size, QImage& target, QPoint at) {
    const auto* data = reinterpret_cast<const uint32_t*>(xcb_get_image_data(reply));
    const long long needed = 4LL * size.width() * size.height();
    if (xcb_get_image_data_length(reply) < needed) return;
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<uint32_t*>(target.scanLine(at.y() + y)) + at.x();
        const uint32_t* source = data + static_cast<size_t>(y) * size.width();
        for (int x = 0; x < size.width(); ++x) line[x] = 0xff000000u | source[x];
    }
}

}  // namespace

// Qt opens the default screen, the first one on every setup we run on; the
// compositor and tray selections are named after its number, 0.
xcb_screen_t* FirstScreen(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data;
}

uint32_t InternAtom(xcb_connection_t* c, const char* name) {
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

xcb_connection_t* Connection() {
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                        : nullptr;
    return app ? app->connection() : nullptr;
}

int QueryPointerOn(xcb_connection_t* c, PointerState& out) {
    if (c == nullptr) return 0;
    Reply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, FirstScreen(c)->root), nullptr));
    if (!reply || !reply->same_screen) return 0;
    out = {reply->root_x, reply->root_y, reply->mask};
    return 1;
}

int QueryPointer(PointerState& out) { return QueryPointerOn(Connection(), out); }

bool HasShift(const PointerState& state) { return state.mask & XCB_KEY_BUT_MASK_SHIFT; }
bool HasCtrl(const PointerState& state) { return state.mask & XCB_KEY_BUT_MASK_CONTROL; }
bool HasLeftButton(const PointerState& state) { return state.mask & XCB_KEY_BUT_MASK_BUTTON_1; }

Desktop::Desktop() : connection_(Connection()) {
    if (connection_ == nullptr) return;
    root_ = FirstScreen(connection_)->root;
    compositorSelection_ = InternAtom(connection_, "_NET_WM_CM_S0");
    rootPixmapAtom_ = InternAtom(connection_, "_XROOTPMAP_ID");
    manager_ = InternAtom(connection_, "MANAGER");
    traySelection_ = InternAtom(connection_, "_NET_SYSTEM_TRAY_S0");
}

bool Desktop::AskCompositorOwner() const {
    Reply<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, compositorSelection_), nullptr));
    return reply && reply->owner != XCB_NONE;
}

bool Desktop::CompositorRunning() const {
    if (connection_ == nullptr) return true;
    if (compositorSelection_ == XCB_ATOM_NONE) return false;
    return compositorKnown_ ? compositorRunning_ : AskCompositorOwner();
}

// A compositor owns the selection _NET_WM_CM_S0 while it runs; the server
// tells of every new owner and of an owner that goes away, so the owner is
// asked once here and then followed from the events.
void Desktop::WatchCompositorSelection() {
    if (compositorSelection_ == XCB_ATOM_NONE || selectionNotify_ != 0) return;
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection_, &xcb_xfixes_id);
    if (xfixes == nullptr || !xfixes->present) return;
    Reply<xcb_xfixes_query_version_reply_t> version(xcb_xfixes_query_version_reply(
        connection_, xcb_xfixes_query_version(connection_, 1, 0), nullptr));
    if (!version) return;
    constexpr uint32_t kEvents = XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                 XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                 XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE;
    xcb_xfixes_select_selection_input(connection_, root_, compositorSelection_, kEvents);
    // Asked after the selection is watched, so no change falls between the two.
    compositorRunning_ = AskCompositorOwner();
    compositorKnown_ = true;
    selectionNotify_ = static_cast<uint8_t>(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);
}

uint32_t Desktop::RootPixmap() const {
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, root_, rootPixmapAtom_, XCB_ATOM_PIXMAP, 0, 1),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) {
        return XCB_NONE;
    }
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
}

QImage Desktop::RootBackground(const QRect& area) const {
    if (connection_ == nullptr || area.isEmpty()) return {};
    const uint32_t pixmap = RootPixmap();
    if (pixmap == XCB_NONE) return {};
    Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, pixmap), nullptr));
    if (!geometry || (geometry->depth != 24 && geometry->depth != 32) ||
        BitsPerPixel(connection_, geometry->depth) != 32 ||
        xcb_get_setup(connection_)->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
        return {};
    }
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    const QRect inside = area & QRect(0, 0, geometry->width, geometry->height);
    if (inside.isEmpty()) return image;
    Reply<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap,
                      static_cast<int16_t>(inside.x()), static_cast<int16_t>(inside.y()),
                      static_cast<uint16_t>(inside.width()),
                      static_cast<uint16_t>(inside.height()), ~0u),
        nullptr));
    if (!reply) return {};
    CopyImage(reply.get(), inside.size(), image, inside.topLeft() - area.topLeft());
    return image;
}

void Desktop::WatchRootWindow() {
    if (connection_ == nullptr) return;
    WatchCompositorSelection();
    Reply<xcb_get_window_attributes_reply_t> reply(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, root_), nullptr));
    if (!reply) return;
    // Event masks are kept per client: adding to ours leaves Qt's selection.
    const uint32_t mask = reply->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE |
                          XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
}

RootEvent Desktop::Classify(const void* message) {
    if (connection_ == nullptr || message == nullptr) return RootEvent::None;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const uint8_t type = event->response_type & 0x7f;
    if (selectionNotify_ != 0 && type == selectionNotify_) {
        const auto* e = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
        if (e->selection != compositorSelection_) return RootEvent::None;
        const bool running = e->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER &&
                             e->owner != XCB_NONE;
        if (running == compositorRunning_) return RootEvent::None;
        compositorRunning_ = running;
        return RootEvent::CompositorChanged;
    }
    if (type == XCB_PROPERTY_NOTIFY) {
        const auto* e = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        return (e->window == root_ && e->atom == rootPixmapAtom_) ? RootEvent::WallpaperChanged
                                                                 : RootEvent::None;
    }
    if (type == XCB_CLIENT_MESSAGE) {
        // A freedesktop system tray announces itself with a MANAGER message
        // to the root naming its selection _NET_SYSTEM_TRAY_S<screen>.
        const auto* e = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (e->window == root_ && e->format == 32 && e->type == manager_ &&
            e->data.data32[1] == traySelection_) {
            return RootEvent::NotificationAreaStarted;
        }
    }
    return RootEvent::None;
}

}  // namespace ostrel::x11
