#pragma once
#include <cstdint>
#include <memory>

#include "platform/canvas.h"
#include "base/surface.h"

namespace ostrel {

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
    // The inputs of the full frame the pixels hold (FrameInputsKey), when
    // known: a full frame with the same inputs is not drawn again.
    bool drawnInputsKnown = false;
    uint64_t drawnInputs = 0;
};

// A back buffer of the background's size, fully transparent, with a canvas
// on it: 1, or 0 (and `out` released) when there is no background, it has no
// pixels, or no canvas can be made.
int CreateBackBuffer(BackBuffer& out, const Surface* background, CanvasFactory& canvases);

// The canvas goes first: it draws into the frame's memory.
void ReleaseBackBuffer(BackBuffer& buffer);

}  // namespace ostrel
