#pragma once
#include "base/surface.h"

namespace ostrel {

// The program's own icon, the artwork of data/icons: 16 x 16 for the tray and the
// caption, 32 x 32 for the About dialog.
Surface ProgramIconSmall();
Surface ProgramIconLarge();

}  // namespace ostrel
