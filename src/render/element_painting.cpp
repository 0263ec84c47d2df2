/*
 * Switches on an element's kind, once to paint it and once to give the rectangle that painting may
 * touch. The damage redraw relies on the two agreeing, so a painter that starts to reach further
 * needs wider bounds as well. Which part of the buffer a painter gets differs by kind: graphs take
 * all of it, pictures the surface, scales and clock hands the canvas, labels both.
 */
#include "render/element_painting.h"

#include "render/button_painter.h"
#include "render/clock_painter.h"
#include "render/graph_painter.h"
#include "render/label_painter.h"
#include "render/picture_painter.h"
#include "render/scale_painter.h"

namespace ostrel {
namespace {

// The cast is unchecked, so header.kind must already have been matched to Element, as each case
// below does.
template <typename Element>
const Element& As(const ElementHeader& header) {
    return static_cast<const Element&>(header);
}

}  // namespace

void DrawBackground(BackBuffer& buffer, const SkinBackground& background) {
    const Surface* image = background.image;
    if (image == nullptr || image->empty()) return;
    // Copied at the image's own size from the top left corner, without scaling.
    CopySurface(buffer.frame, Point{0, 0}, *image, Rect{0, 0, image->width, image->height});
}

void DrawElement(BackBuffer& buffer, const ElementHeader& element, const Skin& skin,
                 const MetricStore& store, int32_t tickCounter) {
    // Dereferenced for every kind, so a canvas must exist even for a picture, which draws into the
    // surface alone.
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

Rect ElementBounds(const ElementHeader& element, Canvas& canvas, std::string_view labelText) {
    switch (element.kind) {
        case ElementKind::Scale:
            return ScaleBounds(As<ScaleElement>(element));
        case ElementKind::Graph:
            return GraphBounds(As<GraphElement>(element));
        case ElementKind::Picture:
            return PictureBounds(As<PictureElement>(element));
        case ElementKind::Label:
            return LabelBounds(As<LabelElement>(element), labelText, canvas);
        case ElementKind::Clock:
            return ClockHandBounds(As<ClockElement>(element));
        case ElementKind::Button:
            break;
    }
    return Rect{};
}

}  // namespace ostrel
