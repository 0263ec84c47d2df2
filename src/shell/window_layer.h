#pragma once
#include <cstdint>

#include "platform/main_window.h"

namespace ostrel {

// Where the window stands for a view mode. The bottom mode keeps it below
// everything, except while the user drags it, so it can be seen where it
// goes; it wins over topmost when a settings file sets both.
WindowLayer WindowLayerFor(int32_t winView, int32_t dragging);

}  // namespace ostrel
