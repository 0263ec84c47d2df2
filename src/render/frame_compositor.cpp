#include "render/frame_compositor.h"

#include <cmath>

#include "metrics/label_content.h"
#include "render/button_painter.h"
#include "render/clock_painter.h"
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
    if (mode == ComposeMode::Full) {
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
                  const MetricStore& store, const TickState& tick, const AppSettings& settings,
                  ComposeMode mode) {
    if (skin == nullptr || !buffer.canvas || settings.WinMin == 1) return;
    DrawFrame(buffer, *skin, store, tick.TickCounter, tick.RedrawCycle, mode);
    PushFrame(window, buffer, WindowAlpha(tick.EffectiveTransparency));
}

}  // namespace ostrel
