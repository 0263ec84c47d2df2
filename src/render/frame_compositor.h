#pragma once
#include <cstdint>

#include "metrics/metric_store.h"
#include "platform/main_window.h"
#include "render/back_buffer.h"
#include "render/compose_mode.h"
#include "render/damaged_redraw.h"
#include "render/element_painting.h"
#include "skin/skin.h"

namespace ostrel {

// The constant alpha of the whole window for a transparency in percent:
// trunc((100 - t) x 2.55 + 0.5) in double precision, its low 8 bits. The
// products fall just below some halves: 10 % gives 229 and 50 % gives 127.
uint8_t WindowAlpha(int32_t transparency);

// Composes into the buffer. Full: the background and, unless the redraw
// cycle is 0 (the skin's Cycle is None), the elements of the drawing order
// but the buttons, each drawn again only when what it shows changed since
// the pixels were drawn (DrawChangedElements). Then, in either mode, every
// button in drawing order, so buttons lie above everything whatever their
// ZOrder; a buttons-only frame changes nothing but the buttons' rectangles.
// tickCounter is the one the tick driver has just advanced. The damage names
// the rectangle around every pixel that may have changed, with every button
// of a buttons-only frame and those of a full frame whose look changed.
FrameDamage DrawFrame(BackBuffer& buffer, const Skin& skin, const MetricStore& store,
                      int32_t tickCounter, int32_t redrawCycle, ComposeMode mode);

// Hands the whole frame to the window with one constant alpha. 1, or 0 when
// the window could not show it; callers go on either way.
int PushFrame(MainWindow& window, const BackBuffer& buffer, uint8_t alpha);

// What one frame is drawn with, as the tick driver and the settings have it now.
struct FrameRequest {
    int32_t tickCounter = 0;
    int32_t redrawCycle = 1;
    int32_t transparency = 0;  // the effective transparency in percent
    bool minimised = false;    // WinMin 1
};

// The one entry for drawing: composes and pushes with the alpha of the
// effective transparency. Without a skin or a canvas, and while minimised
// (WinMin 1), nothing is drawn and nothing pushed. A frame with the alpha of
// the last push sends only its damaged area, and nothing when none.
// Gives what the frame drew: nothing drawn and an empty area when nothing
// was composed.
FrameDamage ComposeFrame(MainWindow& window, BackBuffer& buffer, const Skin* skin,
                         const MetricStore& store, const FrameRequest& request,
                         ComposeMode mode);

}  // namespace ostrel
