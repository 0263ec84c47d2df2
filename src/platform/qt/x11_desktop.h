#pragma once
#include <QImage>
#include <QRect>
#include <cstdint>

struct xcb_connection_t;
struct xcb_screen_t;

namespace ostrel::x11 {

// The X server connection Qt uses, or null on any other platform (offscreen,
// a Wayland compositor without XWayland).
xcb_connection_t* Connection();
// The screen Qt opens on `c`, and an atom looked up by name (none on failure).
xcb_screen_t* FirstScreen(xcb_connection_t* c);
uint32_t InternAtom(xcb_connection_t* c, const char* name);

// Pointer position on the root window and the server's key and button mask.
struct PointerState {
    int x = 0;
    int y = 0;
    uint16_t mask = 0;
};
// 1, or 0 without a server or when the query fails.
int QueryPointer(PointerState& out);

// 1, or 0 when the query on `c` (null: none) fails.
int QueryPointerOn(xcb_connection_t* c, PointerState& out);
bool HasShift(const PointerState& state);
bool HasCtrl(const PointerState& state);
bool HasLeftButton(const PointerState& state);

// Root-window events the program reacts to.
enum class RootEvent { None, WallpaperChanged, NotificationAreaStarted, CompositorChanged };

// The parts of the X desktop that Qt does not cover, with the atoms they
// need looked up once. Without a server every query answers as a desktop
// that composes windows itself and has no wallpaper to read.
class Desktop {
public:
    Desktop();

    bool HasServer() const { return connection_ != nullptr; }
    // Whether a compositing manager runs, so per-pixel alpha reaches the screen.
    // While the server tells of the compositor selection's owner changes
    // (XFixes), the answer needs no round trip; without XFixes it asks.
    bool CompositorRunning() const;
    // The published wallpaper (the root pixmap) under `area`, opaque; parts
    // outside the pixmap are black. Null when none is published or readable.
    QImage RootBackground(const QRect& area) const;
    // Makes sure this client hears of root property changes, of
    // notification areas starting and of compositors coming and going.
    void WatchRootWindow();
    // Also takes in a change of the compositor selection's owner.
    RootEvent Classify(const void* xcbGenericEvent);

private:
    uint32_t RootPixmap() const;
    bool AskCompositorOwner() const;
    void WatchCompositorSelection();

    xcb_connection_t* connection_ = nullptr;
    uint32_t root_ = 0;
    uint32_t compositorSelection_ = 0;
    uint32_t rootPixmapAtom_ = 0;
    uint32_t manager_ = 0;
    uint32_t traySelection_ = 0;
    uint8_t selectionNotify_ = 0;  // the XFixes selection event's code; 0 unwatched
    bool compositorKnown_ = false;
    bool compositorRunning_ = false;
};

}  // namespace ostrel::x11
