#pragma once
#include <QPoint>
#include <QRect>

namespace ostrel {

// The X server counts device pixels; Qt, and the program through it, counts
// device-independent ones: a screen of device pixel ratio 2 (QT_SCALE_FACTOR,
// Xft.dpi, a per-screen factor) has half as many. Qt keeps each screen's
// top-left corner the same in both, so a point maps around the corner of the
// screen that holds it. Without screens the two are the same.

// The device-independent point of a device pixel.
QPoint LogicalFromNative(QPoint native);
// The device pixels under a device-independent rectangle.
QRect NativeFromLogical(const QRect& logical);

}  // namespace ostrel
