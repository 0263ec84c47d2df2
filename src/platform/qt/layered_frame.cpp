#include "platform/qt/layered_frame.h"

#include <cstring>

namespace ostrel {
namespace {

uint32_t Scale(uint32_t pixel, uint32_t factor) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t channel = (pixel >> shift) & 0xffu;
        out |= ((channel * factor + 127u) / 255u) << shift;
    }
    return out;
}

// Premultiplied "over": each channel is source + destination * (255 - source alpha) / 255,
// held at 255 for frames whose colour exceeds their alpha.
uint32_t Over(uint32_t source, uint32_t destination) {
    const uint32_t below = Scale(destination, 255u - (source >> 24));
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t sum = ((source >> shift) & 0xffu) + ((below >> shift) & 0xffu);
        out |= (sum > 255u ? 255u : sum) << shift;
    }
    return out;
}

}  // namespace

QImage ImageFromSurface(const Surface& frame) {
    if (frame.empty()) return {};
    QImage image(frame.width, frame.height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < frame.height; ++y) {
        std::memcpy(image.scanLine(y), frame.row(y), static_cast<size_t>(frame.width) * 4);
    }
    return image;
}

QImage ApplyWindowAlpha(const QImage& frame, uint8_t alpha) {
    QImage out = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (alpha == 255) return out;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) line[x] = Scale(line[x], alpha);
    }
    return out;
}

QImage BlendOverBackground(const QImage& frame, const QImage& background) {
    QImage out(frame.size(), QImage::Format_ARGB32_Premultiplied);
    const QImage below = background.convertToFormat(QImage::Format_RGB32);
    const QImage above = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        const auto* source = reinterpret_cast<const uint32_t*>(above.constScanLine(y));
        const bool hasRow = y < below.height();
        const auto* under =
            hasRow ? reinterpret_cast<const uint32_t*>(below.constScanLine(y)) : nullptr;
        auto* line = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const uint32_t destination =
                (hasRow && x < below.width()) ? under[x] : 0xff000000u;
            line[x] = Over(source[x], destination);
        }
    }
    return out;
}

QBitmap ShapeOf(const QImage& frame) {
    const QImage argb = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage mask(argb.size(), QImage::Format_MonoLSB);
    mask.setColorCount(2);
    mask.setColor(0, 0xffffffffu);  // Qt::color0: outside the shape
    mask.setColor(1, 0xff000000u);  // Qt::color1: inside
    mask.fill(0);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if ((line[x] >> 24) != 0) mask.setPixel(x, y, 1);
        }
    }
    return QBitmap::fromImage(mask);
}

}  // namespace ostrel
