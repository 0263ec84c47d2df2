#pragma once
#include <cstdint>

#include "metrics/metric_store.h"
#include "base/surface.h"
#include "skin/picture_element.h"

namespace ostrel {

// 0 during the first four ticks of every eight (one second), 1 during the next four.
int BlinkPhase(int32_t tickCounter);

// The frame of `pictureCount` a percentage selects: trunc(p / (100 / n)),
// at most n - 1. 0 when there is none (p not a number, or an index below 0,
// which would lie outside the strip).
int ScaledFrameIndex(double percent, int pictureCount, int& index);

// The frame the picture's function selects now: 1 and `index` set, or 0 when
// the picture is not drawn. Blinking is not applied here.
int ChoosePictureFrame(const PictureElement& picture, const MetricStore& store,
                       int32_t tickCounter, int maxNetSpeedMode, int& index);

// Frame `index` of a strip of `count` frames, copied to (x, y) replacing the
// pixels there, alpha included. 0 when there is no strip, the count is below
// 1 or the index is not one of the strip's frames.
int DrawPictureCell(Surface& frame, const Surface* strip, int count, int x, int y, int index,
                    PictureDirection direction);

// The same drawn over what lies below: pixels of the colour value `keyColour`
// are left out and every other pixel is drawn opaque.
int DrawPictureCellKeyed(Surface& frame, int count, const Surface* strip, int x, int y, int index,
                         int keyColour, PictureDirection direction);

// Opaque 0xAARRGGBB of a colour value (red in the low byte).
uint32_t ColorRefToArgb(int colour);

// Every pixel the picture may change: one frame of its strip at its place.
Rect PictureBounds(const PictureElement& picture);

// Draws the frame the picture shows now, unless it blinks off.
void DrawPicture(Surface& frame, const PictureElement& picture, const MetricStore& store,
                 int32_t tickCounter, int maxNetSpeedMode);

}  // namespace ostrel
