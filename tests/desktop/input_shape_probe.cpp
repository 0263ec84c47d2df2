// Prints how a window takes pointer input, for the desktop tests: for the
// window and then for its top-level ancestor (the window manager's frame,
// which the pointer meets first), "none" when the input shape is empty
// (clicks pass through) or "shaped N" with its number of rectangles.
// Exit status 1 when they cannot be read.
//
//   ostrel_input_shape_probe WINDOW_ID      prints e.g. "none none"
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

bool InputShape(xcb_connection_t* c, xcb_window_t window, std::string& out) {
    Reply<xcb_shape_get_rectangles_reply_t> reply(
        xcb_shape_get_rectangles_reply(c, xcb_shape_get_rectangles(c, window, XCB_SHAPE_SK_INPUT),
                                       nullptr),
        &std::free);
    if (!reply) return false;
    out = reply->rectangles_len == 0 ? "none" : "shaped " + std::to_string(reply->rectangles_len);
    return true;
}

// The ancestor whose parent is the root, or the window itself.
bool TopLevel(xcb_connection_t* c, xcb_window_t window, xcb_window_t& out) {
    for (;;) {
        Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr), &std::free);
        if (!tree) return false;
        if (tree->parent == tree->root || tree->parent == XCB_NONE) {
            out = window;
            return true;
        }
        window = tree->parent;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW_ID\n", argv[0]);
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    int status = 1;
    std::string own;
    std::string frame;
    xcb_window_t top = XCB_NONE;
    if (!xcb_connection_has_error(c) && InputShape(c, window, own) && TopLevel(c, window, top) &&
        InputShape(c, top, frame)) {
        std::printf("%s %s\n", own.c_str(), frame.c_str());
        status = 0;
    }
    xcb_disconnect(c);
    return status;
}
