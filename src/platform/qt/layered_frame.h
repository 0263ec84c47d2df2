#pragma once
#include <cstdint>

#include <QBitmap>
#include <QImage>
#include <QRegion>

#include "base/surface.h"

namespace ostrel {

// A pushed frame as a Qt image (premultiplied ARGB, a copy of the pixels).
QImage ImageFromSurface(const Surface& frame);
// The same copy into `image`, whose memory is reused when it has the
// frame's size and format and is not shared.
void CopySurfaceInto(const Surface& frame, QImage& image);
// Copies only `area` of the frame into `image`, which has the frame's size.
void CopySurfaceAreaInto(const Surface& frame, const QRect& area, QImage& image);
// Every channel of a premultiplied image scaled by `alpha` / 255, rounded:
// what a window of constant opacity `alpha` adds over what is below it.
QImage ApplyWindowAlpha(const QImage& frame, uint8_t alpha);
// The same scaling done on a premultiplied image in place.
void ScaleByWindowAlpha(QImage& image, uint8_t alpha);
void ScaleByWindowAlpha(QImage& image, uint8_t alpha, const QRect& area);
// The premultiplied `frame` drawn over the opaque `background` (same size,
// missing parts black): what the screen shows where no compositor blends.
QImage BlendOverBackground(const QImage& frame, const QImage& background);
// Only `area` of the same blend, written into `out`: `frame` premultiplied,
// `background` opaque (Format_RGB32) and `out` premultiplied, all of one
// size, so a window that keeps the wallpaper under it blends only where its
// frame changed.
void BlendAreaOverBackground(const QImage& frame, const QImage& background, const QRect& area,
                             QImage& out);
// The pixels of `frame` whose alpha is not 0, as a window shape (1 bits).
QBitmap ShapeOf(const QImage& frame);
// The same pixels as a 1-bit image (Format_MonoLSB, padding bits 0), written
// into `mask`, whose memory is reused like CopySurfaceInto's.
void AlphaMaskInto(const QImage& frame, QImage& mask);
// Only rows top..bottom of the mask made anew, when `mask` is one of
// AlphaMaskInto for a premultiplied frame of this size; otherwise all of it.
void AlphaMaskRowsInto(const QImage& frame, int top, int bottom, QImage& mask);
// Where `frame` within `within`, shown with the window alpha `alpha`,
// differs from `shown` (what the window shows now: a frame of the same size
// with its alpha applied). Empty when nothing would change on the screen.
QRegion ChangedArea(const Surface& frame, uint8_t alpha, const QImage& shown, const QRect& within);
// Whether two masks of AlphaMaskInto hold the same bits.
bool SameMask(const QImage& a, const QImage& b);

}  // namespace ostrel
