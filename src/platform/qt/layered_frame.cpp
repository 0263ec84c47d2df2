#include "platform/qt/layered_frame.h"

#include <algorithm>
#include <cstring>

namespace ostrel {
namespace {

// Every channel c becomes round(c x factor / 255), two channels at a time in
// 16-bit lanes: with t = c x factor + 128, (t + (t >> 8)) >> 8 is that
// rounding exactly for all c and factor up to 255, and no lane carries over.
uint32_t Scale(uint32_t pixel, uint32_t factor) {
    auto lanes = [factor](uint32_t pair) {
        const uint32_t t = pair * factor + 0x00800080u;
        return ((t + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    };
    return lanes(pixel & 0x00ff00ffu) | (lanes((pixel >> 8) & 0x00ff00ffu) << 8);
}

// Makes `image` a detached image of the size and format, keeping its memory
// when it already is one.
void Prepare(QImage& image, int width, int height, QImage::Format format) {
    if (image.width() == width && image.height() == height && image.format() == format) {
        image.detach();
        return;
    }
    image = QImage(width, height, format);
}

// Premultiplied "over": each channel is source + destination * (255 - source alpha) / 255,
// held at 255 for frames whose colour exceeds their alpha. Two channels at a
// time in 16-bit lanes, as in Scale: a sum is at most 510, and its ninth bit
// set means it is held at 255.
uint32_t Over(uint32_t source, uint32_t destination) {
    const uint32_t below = Scale(destination, 255u - (source >> 24));
    auto add = [](uint32_t a, uint32_t b) {
        const uint32_t sum = (a & 0x00ff00ffu) + (b & 0x00ff00ffu);
        return (sum | (((sum >> 8) & 0x00010001u) * 0xffu)) & 0x00ff00ffu;
    };
    return add(source, below) | (add(source >> 8, below >> 8) << 8);
}

// The first index below n where the rows differ; n when none does.
int FirstDifference(const uint32_t* a, const uint32_t* b, int n) {
    int i = 0;
    while (i + 4 <= n && std::memcmp(a + i, b + i, 4 * sizeof(uint32_t)) == 0) i += 4;
    while (i < n && a[i] == b[i]) ++i;
    return i;
}

// The last index below n where the rows differ; -1 when none does.
int LastDifference(const uint32_t* a, const uint32_t* b, int n) {
    int i = n;
    while (i >= 4 && std::memcmp(a + i - 4, b + i - 4, 4 * sizeof(uint32_t)) == 0) i -= 4;
    while (i > 0 && a[i - 1] == b[i - 1]) --i;
    return i - 1;
}

}  // namespace

QImage ImageFromSurface(const Surface& frame) {
    QImage image;
    CopySurfaceInto(frame, image);
    return image;
}

void CopySurfaceInto(const Surface& frame, QImage& image) {
    if (frame.empty()) {
        image = QImage();
        return;
    }
    Prepare(image, frame.width, frame.height, QImage::Format_ARGB32_Premultiplied);
    CopySurfaceAreaInto(frame, QRect(0, 0, frame.width, frame.height), image);
}

void CopySurfaceAreaInto(const Surface& frame, const QRect& area, QImage& image) {
    const QRect inside = area.intersected(QRect(0, 0, frame.width, frame.height))
                             .intersected(QRect(QPoint(0, 0), image.size()));
    if (inside.isEmpty()) return;
    const size_t rowBytes = static_cast<size_t>(inside.width()) * 4;
    const qsizetype stride = image.bytesPerLine();
    uchar* bits = image.bits() + inside.left() * 4;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        std::memcpy(bits + y * stride, frame.row(y) + inside.left(), rowBytes);
    }
}

QImage ApplyWindowAlpha(const QImage& frame, uint8_t alpha) {
    QImage out = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ScaleByWindowAlpha(out, alpha);
    return out;
}

void ScaleByWindowAlpha(QImage& image, uint8_t alpha) {
    ScaleByWindowAlpha(image, alpha, image.rect());
}

void ScaleByWindowAlpha(QImage& image, uint8_t alpha, const QRect& area) {
    const QRect inside = area.intersected(image.rect());
    if (alpha == 255 || inside.isEmpty()) return;
    // The sizes are read once: QImage's getters are calls into the library.
    const int left = inside.left();
    const int right = inside.right();
    const qsizetype stride = image.bytesPerLine();
    uchar* bits = image.bits();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        auto* line = reinterpret_cast<uint32_t*>(bits + y * stride);
        for (int x = left; x <= right; ++x) line[x] = Scale(line[x], alpha);
    }
}

QImage BlendOverBackground(const QImage& frame, const QImage& background) {
    const QImage above = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The wallpaper at the frame's size, black where it is missing.
    QImage below(above.size(), QImage::Format_RGB32);
    below.fill(0xff000000u);
    const QImage given = background.convertToFormat(QImage::Format_RGB32);
    const int rows = std::min(below.height(), given.height());
    const size_t rowBytes = static_cast<size_t>(std::min(below.width(), given.width())) * 4;
    for (int y = 0; y < rows && rowBytes > 0; ++y) {
        std::memcpy(below.scanLine(y), given.constScanLine(y), rowBytes);
    }
    QImage out(above.size(), QImage::Format_ARGB32_Premultiplied);
    BlendAreaOverBackground(above, below, above.rect(), out);
    return out;
}

void BlendAreaOverBackground(const QImage& frame, const QImage& background, const QRect& area,
                             QImage& out) {
    const QRect inside = area.intersected(frame.rect())
                             .intersected(background.rect())
                             .intersected(out.rect());
    if (inside.isEmpty()) return;
    const int left = inside.left();
    const int right = inside.right();
    const qsizetype sourceStride = frame.bytesPerLine();
    const qsizetype belowStride = background.bytesPerLine();
    const qsizetype outStride = out.bytesPerLine();
    const uchar* sourceBits = frame.constBits();
    const uchar* belowBits = background.constBits();
    uchar* outBits = out.bits();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* source = reinterpret_cast<const uint32_t*>(sourceBits + y * sourceStride);
        const auto* under = reinterpret_cast<const uint32_t*>(belowBits + y * belowStride);
        auto* line = reinterpret_cast<uint32_t*>(outBits + y * outStride);
        // The wallpaper is opaque whatever its unused byte holds.
        for (int x = left; x <= right; ++x) line[x] = Over(source[x], 0xff000000u | under[x]);
    }
}

QBitmap ShapeOf(const QImage& frame) {
    QImage mask;
    AlphaMaskInto(frame, mask);
    return QBitmap::fromImage(mask);
}

namespace {

// One row of a 1-bit mask from the alpha of one row of premultiplied pixels.
void MaskRow(const uint32_t* line, int width, uchar* out) {
    // Eight pixels to a byte, without a branch per pixel; whole groups
    // have a fixed count, which the compiler unrolls.
    const int whole = width & ~7;
    for (int x = 0; x < whole; x += 8) {
        unsigned byte = 0;
        for (int b = 0; b < 8; ++b) byte |= unsigned((line[x + b] >> 24) != 0) << b;
        out[x >> 3] = static_cast<uchar>(byte);
    }
    unsigned rest = 0;
    for (int x = whole; x < width; ++x) rest |= unsigned((line[x] >> 24) != 0) << (x - whole);
    if (whole < width) out[whole >> 3] = static_cast<uchar>(rest);
}

}  // namespace

void AlphaMaskInto(const QImage& frame, QImage& mask) {
    const QImage argb = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Prepare(mask, argb.width(), argb.height(), QImage::Format_MonoLSB);
    // A new 1-bit image comes with black for 0 and white for 1: the other
    // way round from a bitmap's colours.
    mask.setColor(0, 0xffffffffu);  // Qt::color0: outside the shape
    mask.setColor(1, 0xff000000u);  // Qt::color1: inside
    const int width = argb.width();
    const int height = argb.height();
    const qsizetype stride = mask.bytesPerLine();
    const uchar* pixels = argb.constBits();
    const qsizetype sourceStride = argb.bytesPerLine();
    uchar* bits = mask.bits();
    std::memset(bits, 0, static_cast<size_t>(mask.sizeInBytes()));
    for (int y = 0; y < height; ++y) {
        MaskRow(reinterpret_cast<const uint32_t*>(pixels + y * sourceStride), width,
                bits + y * stride);
    }
}

void AlphaMaskRowsInto(const QImage& frame, int top, int bottom, QImage& mask) {
    if (mask.size() != frame.size() || mask.format() != QImage::Format_MonoLSB ||
        frame.format() != QImage::Format_ARGB32_Premultiplied) {
        AlphaMaskInto(frame, mask);
        return;
    }
    mask.detach();
    const int width = frame.width();
    const int last = std::min(bottom, frame.height() - 1);
    for (int y = std::max(top, 0); y <= last; ++y) {
        MaskRow(reinterpret_cast<const uint32_t*>(frame.constScanLine(y)), width, mask.scanLine(y));
    }
}

QRegion ChangedArea(const Surface& frame, uint8_t alpha, const QImage& shown, const QRect& within) {
    const QRect inside = within.intersected(QRect(0, 0, frame.width, frame.height))
                             .intersected(QRect(QPoint(0, 0), shown.size()));
    QRegion changed;
    if (inside.isEmpty()) return changed;
    if (shown.format() != QImage::Format_ARGB32_Premultiplied) return QRegion(inside);
    // Rows are taken in bands, each band as wide as its changes: a few
    // rectangles, never one per pixel.
    constexpr int kBandRows = 16;
    const int left = inside.left();
    const int right = inside.right();
    for (int top = inside.top(); top <= inside.bottom(); top += kBandRows) {
        const int bottom = std::min(top + kBandRows - 1, inside.bottom());
        int first = right + 1;
        int last = left - 1;
        for (int y = top; y <= bottom; ++y) {
            const uint32_t* source = frame.row(y);
            const auto* line = reinterpret_cast<const uint32_t*>(shown.constScanLine(y));
            if (alpha == 255) {
                // Most rows of a frame are as shown; one block compare finds
                // that, and blocks of four pixels find the ends of a change.
                if (std::memcmp(source + left, line + left,
                                sizeof(uint32_t) * static_cast<size_t>(right - left + 1)) == 0) {
                    continue;
                }
                first = left + FirstDifference(source + left, line + left, first - left);
                const int after = last + 1;
                last = std::max(last, after + LastDifference(source + after, line + after,
                                                             right - last));
                continue;
            }
            auto differs = [&](int x) { return Scale(source[x], alpha) != line[x]; };
            int x = left;
            while (x < first && !differs(x)) ++x;
            if (x > right) continue;
            first = std::min(first, x);
            int z = right;
            while (z > last && !differs(z)) --z;
            last = std::max(last, z);
        }
        if (first <= last) changed += QRect(first, top, last - first + 1, bottom - top + 1);
    }
    return changed;
}

bool SameMask(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format()) return false;
    return a.isNull() || std::memcmp(a.constBits(), b.constBits(),
                                     static_cast<size_t>(a.sizeInBytes())) == 0;
}

}  // namespace ostrel
