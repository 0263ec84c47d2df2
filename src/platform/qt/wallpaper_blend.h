#pragma once
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>

namespace ostrel {

// What a window shows where no compositor blends: its frame drawn over the
// wallpaper under it. The wallpaper is kept at the frame's size between
// frames, so that it is read from the server only when it can have changed,
// and a new frame is blended only where it differs from the last one.
class WallpaperBlend {
public:
    // Whether the kept wallpaper is the one read under `area` (device pixels)
    // for a frame of `frameSize`.
    bool Holds(const QRect& area, const QSize& frameSize) const;
    // Keeps `wallpaper`, read under `area` (null when none could be read:
    // black), brought to `frameSize` as the window stretches the frame over
    // that area; the next Blend blends the whole frame.
    void Keep(const QImage& wallpaper, const QRect& area, const QSize& frameSize);
    // The wallpaper under the window may have changed, or the blended pixels
    // no longer follow the frame: Holds is false until the next Keep.
    void Forget();
    // Blends `changed` of `frame` (premultiplied, of the kept size, the rest
    // the same as at the last Blend) over the kept wallpaper, or the whole
    // frame when nothing was blended since the last Keep. Returns the region
    // blended anew. The caller lets go of any copy of pixels() first, so they
    // are written in place.
    QRegion Blend(const QImage& frame, const QRegion& changed);
    // The frame over the wallpaper after the last Blend.
    const QImage& pixels() const { return pixels_; }

private:
    QImage wallpaper_;  // at the frame's size, opaque
    QRect area_;
    bool kept_ = false;
    bool blended_ = false;  // pixels_ hold every pixel of the frame blended
    QImage pixels_;
};

}  // namespace ostrel
