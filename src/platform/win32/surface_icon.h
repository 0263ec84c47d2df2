#pragma once
#include "base/surface.h"

struct HICON__;

namespace ostrel {

// An icon with the surface's pixels and alpha, for the notification area,
// captions and controls: a 32-bit colour bitmap with straight alpha (as icons
// hold it) and a mask that is set where the pixels are fully transparent, so
// that a context which ignores alpha, or an image whose alpha is zero
// throughout, still shows the right shape. Null for an empty surface or when
// the system cannot make it; the caller destroys it with DestroyIcon.
HICON__* IconFromSurface(const Surface& image);

}  // namespace ostrel
