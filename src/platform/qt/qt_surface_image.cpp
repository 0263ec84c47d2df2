/*
 * Copies a surface into a new QImage row by row, so the two row strides need not match; an empty
 * surface gives a null image.
 */
#include "platform/qt/qt_surface_image.h"

#include <cstring>

namespace ostrel {

QImage SurfaceToQImage(const Surface& surface) {
    if (surface.empty()) return QImage();
    QImage image(surface.width, surface.height, QImage::Format_ARGB32_Premultiplied);
    const size_t rowBytes = static_cast<size_t>(surface.width) * sizeof(uint32_t);
    for (int y = 0; y < surface.height; ++y) {
        std::memcpy(image.scanLine(y), surface.row(y), rowBytes);
    }
    return image;
}

}  // namespace ostrel
