/*
 * Maps view mode bits and drag state to a layer; while dragged, a bottom-only window becomes
 * Normal.
 */
#include "shell/window_layer.h"

#include "shell/app_settings.h"

namespace ostrel {

WindowLayer WindowLayerFor(int32_t winView, int32_t dragging) {
    if ((winView & ViewBottom) != 0 && dragging == 0) return WindowLayer::Bottom;
    if ((winView & ViewTopmost) != 0) return WindowLayer::Topmost;
    return WindowLayer::Normal;
}

}  // namespace ostrel
