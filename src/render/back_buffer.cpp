/*
 * Sets up and tears down the off-screen frame. Creation releases the old one first, and releases
 * again on failure, so no frame is left without its canvas.
 */
#include "render/back_buffer.h"

namespace ostrel {

int CreateBackBuffer(BackBuffer& out, const Surface* background, CanvasFactory& canvases) {
    ReleaseBackBuffer(out);
    if (background == nullptr || background->empty()) return 0;
    out.frame = Surface(background->width, background->height);
    out.canvas = canvases.CreateCanvas(out.frame);
    if (!out.canvas) {
        ReleaseBackBuffer(out);
        return 0;
    }
    return 1;
}

void ReleaseBackBuffer(BackBuffer& buffer) {
    buffer.canvas.reset();
    buffer.frame = Surface();
    // Forgetting the last push and the drawn state makes the next full frame draw everything.
    buffer.pushedAlpha = -1;
    buffer.drawnKnown = false;
    buffer.drawnBackgroundOnly = false;
    buffer.drawn.clear();
    buffer.buttonStates.clear();
}

}  // namespace ostrel
