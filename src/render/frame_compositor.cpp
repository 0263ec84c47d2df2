#include "render/frame_compositor.h"

#include <algorithm>
#include <cmath>

#include "render/label_content.h"
#include "render/label_painter.h"
#include "render/button_painter.h"
#include "render/clock_painter.h"
#include "render/frame_inputs.h"
#include "render/graph_painter.h"
#include "render/picture_painter.h"
#include "render/scale_painter.h"

namespace ostrel {
namespace {

template <typename Element>
const Element& As(const ElementHeader& header) {
    return static_cast<const Element&>(header);
}

void DrawElement(BackBuffer& buffer, const ElementHeader& element, const Skin& skin,
                 const MetricStore& store, int32_t tickCounter) {
    Canvas& canvas = *buffer.canvas;
    const int mode = skin.config.maxNetSpeedMode;
    switch (element.kind) {
        case ElementKind::Scale: {
            const ScaleElement& scale = As<ScaleElement>(element);
            DrawScale(canvas, scale.x, scale.y, scale.radius, scale.style, scale.points,
                      scale.size, scale.brush);
            break;
        }
        case ElementKind::Graph:
            DrawGraph(buffer, As<GraphElement>(element), store, mode);
            break;
        case ElementKind::Picture:
            DrawPicture(buffer.frame, As<PictureElement>(element), store, tickCounter, mode);
            break;
        case ElementKind::Label:
            DrawLabel(As<LabelElement>(element), store, skin.config, buffer.frame, canvas);
            break;
        case ElementKind::Clock:
            DrawClockHand(canvas, As<ClockElement>(element), store.localTime);
            break;
        case ElementKind::Button:
            break;
    }
}

// Where a buttons-only frame can differ from the last: the buttons'
// rectangles within the frame, as one rectangle around them all.
Rect ButtonsArea(const Skin& skin, const Surface& frame) {
    Rect area{};
    bool any = false;
    for (const ElementHeader* element : skin.drawOrder) {
        if (element->kind != ElementKind::Button) continue;
        const Rect r = ButtonRect(As<ButtonElement>(*element));
        const Rect clipped{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, frame.width),
                           std::min(r.bottom, frame.height)};
        if (clipped.width() <= 0 || clipped.height() <= 0) continue;
        area = any ? Rect{std::min(area.left, clipped.left), std::min(area.top, clipped.top),
                          std::max(area.right, clipped.right), std::max(area.bottom, clipped.bottom)}
                   : clipped;
        any = true;
    }
    return area;
}

}  // namespace

uint8_t WindowAlpha(int32_t transparency) {
    const double alpha = std::trunc((100.0 - transparency) * 2.55 + 0.5);
    return static_cast<uint8_t>(static_cast<int64_t>(alpha) & 0xFF);
}

void DrawBackground(BackBuffer& buffer, const SkinBackground& background) {
    const Surface* image = background.image;
    if (image == nullptr || image->empty()) return;
    CopySurface(buffer.frame, Point{0, 0}, *image, Rect{0, 0, image->width, image->height});
}

void DrawFrame(BackBuffer& buffer, const Skin& skin, const MetricStore& store,
               int32_t tickCounter, int32_t redrawCycle, ComposeMode mode) {
    if (!buffer.canvas) return;
    // The buttons are copied over whatever lies under them, so a frame whose
    // other inputs are those of the pixels held needs only the buttons.
    bool drawAll = false;
    if (mode == ComposeMode::Full) {
        const uint64_t inputs = FrameInputsKey(skin, store, tickCounter, redrawCycle);
        drawAll = !buffer.drawnInputsKnown || buffer.drawnInputs != inputs;
        buffer.drawnInputs = inputs;
        buffer.drawnInputsKnown = true;
    }
    if (drawAll) {
        DrawBackground(buffer, skin.background);
        if (redrawCycle != 0) {
            for (const ElementHeader* element : skin.drawOrder) {
                DrawElement(buffer, *element, skin, store, tickCounter);
            }
        }
    }
    for (const ElementHeader* element : skin.drawOrder) {
        if (element->kind == ElementKind::Button) {
            DrawButton(buffer.frame, As<ButtonElement>(*element));
        }
    }
}

int PushFrame(MainWindow& window, const BackBuffer& buffer, uint8_t alpha) {
    if (buffer.frame.empty()) return 0;
    return window.PushFrame(buffer.frame, alpha);
}

void ComposeFrame(MainWindow& window, BackBuffer& buffer, const Skin* skin,
                  const MetricStore& store, const FrameRequest& request, ComposeMode mode) {
    if (skin == nullptr || !buffer.canvas || request.minimised) return;
    DrawFrame(buffer, *skin, store, request.tickCounter, request.redrawCycle, mode);
    const uint8_t alpha = WindowAlpha(request.transparency);
    int pushed = 0;
    if (mode == ComposeMode::ButtonsOnly && buffer.pushedAlpha == alpha) {
        const Rect area = ButtonsArea(*skin, buffer.frame);
        // No button on the frame and the same alpha: the window already shows this frame.
        if (area.width() <= 0) return;
        pushed = window.PushFrameArea(buffer.frame, alpha, area);
    } else {
        pushed = PushFrame(window, buffer, alpha);
    }
    buffer.pushedAlpha = pushed == 1 ? alpha : -1;
}

}  // namespace ostrel
