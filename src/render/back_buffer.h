#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "base/surface.h"

namespace ostrel {

// What the frame's pixels hold of one element: the key of the inputs it was
// last drawn from and every pixel that drawing may have changed.
struct DrawnElement {
    uint64_t inputs = 0;
    Rect bounds{};
};

// What a line graph's pixels in the frame were last drawn from, so that a
// frame whose values only moved on by a few entries can move the pixels
// along instead of drawing the whole line again (render/graph_scroll.h).
struct LineGraphMemo {
    std::vector<int32_t> values;  // the entries last drawn, newest first
    // Whether the background is the same all along the graph's axis inside
    // `bounds` (1, 0; -1 not looked at yet), for this background.
    const Surface* background = nullptr;
    Rect bounds{};
    int runsAlong = -1;
};

// The off-screen frame of the active skin, the size of its background, and
// the drawing surface on it. Painters that copy write into `frame` directly;
// the anti-aliased ones draw through `canvas`, whose smoothing mode, text hint
// and transform persist between painters as the frame is composed. The frame
// keeps the last composed pixels between compositions, so a buttons-only
// frame changes only the buttons' rectangles.
struct BackBuffer {
    Surface frame;
    std::unique_ptr<Canvas> canvas;  // draws into frame's pixels: frame keeps its size
    // The window alpha of the last push the window took, -1 before the first
    // one and after a failed one: while it holds, a buttons-only frame need
    // only send the buttons' rectangles.
    int pushedAlpha = -1;
    // What the pixels hold, when known: each element of the drawing order
    // (by its place there; buttons are drawn every frame and have none), or
    // the background alone for a skin that draws no elements. A full frame
    // draws again only what changed since.
    bool drawnKnown = false;
    bool drawnBackgroundOnly = false;
    std::vector<DrawnElement> drawn;
    // By the same places: the line graphs' values as the pixels show them.
    std::vector<LineGraphMemo> lines;
    // The state each button of the drawing order was last drawn in, -1 where
    // it is not known.
    std::vector<int> buttonStates;
    // Room a full frame reuses: its damaged rectangles, the elements reaching
    // into them, the rectangles around those whose pixels are kept aside
    // while they are drawn again, and those pixels, one row's damaged spans,
    // a label's text.
    std::vector<Rect> damage;
    std::vector<uint8_t> reaching;
    std::vector<Rect> kept;
    std::vector<uint32_t> saved;
    std::vector<std::pair<int, int>> spans;
    std::string text;
};

// A back buffer of the background's size, fully transparent, with a canvas
// on it: 1, or 0 (and `out` released) when there is no background, it has no
// pixels, or no canvas can be made.
int CreateBackBuffer(BackBuffer& out, const Surface* background, CanvasFactory& canvases);

// The canvas goes first: it draws into the frame's memory.
void ReleaseBackBuffer(BackBuffer& buffer);

}  // namespace ostrel
