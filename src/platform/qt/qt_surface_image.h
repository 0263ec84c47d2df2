#pragma once
#include <QImage>

#include "base/surface.h"

namespace ostrel {

// A deep copy of the surface as a premultiplied QImage (same byte layout).
QImage SurfaceToQImage(const Surface& surface);

}  // namespace ostrel
