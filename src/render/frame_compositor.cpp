#include "render/frame_compositor.h"

#include <cmath>
#include <cstddef>

#include "render/button_painter.h"
#include "render/rect_ops.h"

namespace ostrel {

uint8_t WindowAlpha(int32_t transparency) {
    const double alpha = std::trunc((100.0 - transparency) * 2.55 + 0.5);
    return static_cast<uint8_t>(static_cast<int64_t>(alpha) & 0xFF);
}

FrameDamage DrawFrame(BackBuffer& buffer, const Skin& skin, const MetricStore& store,
                      int32_t tickCounter, int32_t redrawCycle, ComposeMode mode) {
    if (!buffer.canvas) return FrameDamage{};
    FrameDamage damage;
    if (mode == ComposeMode::Full) {
        damage = DrawChangedElements(buffer, skin, store, tickCounter, redrawCycle);
    }
    // The buttons are copied over whatever lies under them, so they are drawn
    // every frame, over elements drawn again or not. A buttons-only frame
    // names all of them; a full frame those whose look changed, as the others
    // come out as they were wherever the damage did not already reach.
    const Rect frameRect{0, 0, buffer.frame.width, buffer.frame.height};
    buffer.buttonStates.resize(skin.drawOrder.size(), -1);
    for (std::size_t i = 0; i < skin.drawOrder.size(); ++i) {
        const ElementHeader& element = *skin.drawOrder[i];
        if (element.kind != ElementKind::Button) continue;
        const auto& button = static_cast<const ButtonElement&>(element);
        DrawButton(buffer.frame, button);
        const int state = static_cast<int>(button.state);
        if (mode == ComposeMode::ButtonsOnly || buffer.buttonStates[i] != state) {
            damage.area = UniteRects(damage.area, IntersectRects(ButtonRect(button), frameRect));
        }
        buffer.buttonStates[i] = state;
    }
    return damage;
}

int PushFrame(MainWindow& window, const BackBuffer& buffer, uint8_t alpha) {
    if (buffer.frame.empty()) return 0;
    return window.PushFrame(buffer.frame, alpha);
}

FrameDamage ComposeFrame(MainWindow& window, BackBuffer& buffer, const Skin* skin,
                         const MetricStore& store, const FrameRequest& request,
                         ComposeMode mode) {
    if (skin == nullptr || !buffer.canvas || request.minimised) return FrameDamage{};
    const FrameDamage damage =
        DrawFrame(buffer, *skin, store, request.tickCounter, request.redrawCycle, mode);
    const uint8_t alpha = WindowAlpha(request.transparency);
    int pushed = 0;
    if (buffer.pushedAlpha == alpha) {
        // Everything outside the damage is what the window shows already.
        if (IsEmptyRect(damage.area)) return damage;
        pushed = window.PushFrameArea(buffer.frame, alpha, damage.area);
    } else {
        pushed = PushFrame(window, buffer, alpha);
    }
    buffer.pushedAlpha = pushed == 1 ? alpha : -1;
    return damage;
}

}  // namespace ostrel
