#pragma once
#include "render/surface.h"

namespace ostrel {

// The program's own icon (a blue disc with three bars), drawn at any size so the
// tray gets it at 16 x 16 and the About dialog at 32 x 32. Premultiplied, with
// smoothed edges.
Surface ProgramIcon(int size);

}  // namespace ostrel
