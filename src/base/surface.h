#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/geometry.h"

namespace ostrel {

// A 32-bit image in premultiplied ARGB. Each pixel is one uint32_t 0xAARRGGBB,
// which puts the bytes B,G,R,A in memory on the little-endian machines we run
// on; rows are stored top first with no padding.
//
// A canvas may draw straight into `pixels`, so code that holds a canvas on a
// surface must not resize it while the canvas lives.
struct Surface {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Surface() = default;
    Surface(int w, int h, uint32_t fill = 0)
        : width(w > 0 && h > 0 ? w : 0),
          height(w > 0 && h > 0 ? h : 0),
          pixels(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

    bool empty() const { return width <= 0 || height <= 0; }
    uint32_t* row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
    const uint32_t* row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
    uint32_t& at(int x, int y) { return row(y)[x]; }
    uint32_t at(int x, int y) const { return row(y)[x]; }
};

// The rectangle `from` of `source` lands with its top-left corner at `at` in
// `target`. Both copies clip to both surfaces: parts of `from` outside the
// source, and parts of the destination outside the target, are left out.

// Replaces all four bytes of every destination pixel, alpha included, so the
// transparent parts of the source become transparent parts of the target.
void CopySurface(Surface& target, Point at, const Surface& source, const Rect& from);

// Leaves out the source pixels whose colour equals the colour of `keyArgb`
// (alpha bytes are not compared) and writes every other pixel opaque with its
// colour bytes as stored; the source alpha is not used.
void CopySurfaceKeyed(Surface& target, Point at, const Surface& source, const Rect& from,
                      uint32_t keyArgb);

}  // namespace ostrel
