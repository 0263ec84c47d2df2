/*
 * Checks which layer the view flags and the dragging state give a window, including flags that
 * contradict each other and flags that have no say in it.
 */
#include "shell/window_layer.h"

#include <gtest/gtest.h>

#include "shell/app_settings.h"

namespace ostrel {
namespace {

TEST(WindowLayerFor, BottomExceptWhileDraggingThenTopmost) {
    struct Case {
        int32_t winView;
        int32_t dragging;
        WindowLayer expected;
    };
    // At rest ViewBottom wins over ViewTopmost. Dragging only takes ViewBottom out of play, so
    // with both flags set the layer becomes Topmost, and with ViewBottom alone Normal.
    const Case cases[] = {
        {0, 0, WindowLayer::Normal},
        {ViewTopmost, 0, WindowLayer::Topmost},
        {ViewTopmost, 1, WindowLayer::Topmost},
        {ViewBottom, 0, WindowLayer::Bottom},
        {ViewBottom, 1, WindowLayer::Normal},
        {ViewBottom | ViewClickThrough, 0, WindowLayer::Bottom},
        {ViewTopmost | ViewBottom, 0, WindowLayer::Bottom},
        {ViewTopmost | ViewBottom, 1, WindowLayer::Topmost},
        {ViewAutoHide | ViewAutoTransparent, 0, WindowLayer::Normal},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowLayerFor(c.winView, c.dragging), c.expected)
            << "view " << c.winView << " dragging " << c.dragging;
    }
}

}  // namespace
}  // namespace ostrel
