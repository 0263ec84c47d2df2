#include "platform/qt/wallpaper_blend.h"

#include "platform/qt/layered_frame.h"

namespace ostrel {

bool WallpaperBlend::Holds(const QRect& area, const QSize& frameSize) const {
    return kept_ && area == area_ && wallpaper_.size() == frameSize;
}

void WallpaperBlend::Keep(const QImage& wallpaper, const QRect& area, const QSize& frameSize) {
    area_ = area;
    kept_ = true;
    blended_ = false;
    if (wallpaper.isNull() || frameSize.isEmpty()) {
        wallpaper_ = QImage(frameSize, QImage::Format_RGB32);
        wallpaper_.fill(0xff000000u);
        return;
    }
    // A window larger or smaller than its frame (another frame scale, a
    // screen ratio) shows the frame stretched: the wallpaper under it is
    // brought to the frame's pixels the same way, once per read.
    const QImage sized = wallpaper.size() == frameSize
                             ? wallpaper
                             : wallpaper.scaled(frameSize, Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation);
    wallpaper_ = sized.convertToFormat(QImage::Format_RGB32);
}

void WallpaperBlend::Forget() {
    kept_ = false;
    blended_ = false;
    // Nothing is blended while a compositor runs: the memory goes with it.
    wallpaper_ = QImage();
    pixels_ = QImage();
}

QRegion WallpaperBlend::Blend(const QImage& frame, const QRegion& changed) {
    if (!kept_ || frame.size() != wallpaper_.size()) return {};
    const bool fits =
        pixels_.size() == frame.size() && pixels_.format() == QImage::Format_ARGB32_Premultiplied;
    if (!fits) pixels_ = QImage(frame.size(), QImage::Format_ARGB32_Premultiplied);
    const QRegion area = blended_ && fits ? changed : QRegion(frame.rect());
    for (const QRect& rect : area) BlendAreaOverBackground(frame, wallpaper_, rect, pixels_);
    blended_ = true;
    return area;
}

}  // namespace ostrel
