#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ostrel {

// A 32-bit image in premultiplied ARGB. Each pixel is one uint32_t 0xAARRGGBB,
// which puts the bytes B,G,R,A in memory on the little-endian machines we run
// on; rows are stored top first with no padding.
struct Surface {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Surface() = default;
    Surface(int w, int h, uint32_t fill = 0)
        : width(w > 0 ? w : 0), height(h > 0 ? h : 0),
          pixels(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

    bool empty() const { return width <= 0 || height <= 0; }
    uint32_t* row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
    const uint32_t* row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
    uint32_t& at(int x, int y) { return row(y)[x]; }
    uint32_t at(int x, int y) const { return row(y)[x]; }
};

}  // namespace ostrel
