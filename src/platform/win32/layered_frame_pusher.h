#pragma once
#include <cstdint>

#include "base/geometry.h"
#include "base/surface.h"

struct HWND__;
struct HDC__;
struct HBITMAP__;

namespace ostrel {

// Puts frames on a layered window: the frame's premultiplied pixels go into
// a 32-bit DIB section of the window's size and from there to the window
// with UpdateLayeredWindow, per-pixel alpha and one constant alpha on top.
class LayeredFramePusher {
public:
    LayeredFramePusher() = default;
    ~LayeredFramePusher();
    LayeredFramePusher(const LayeredFramePusher&) = delete;
    LayeredFramePusher& operator=(const LayeredFramePusher&) = delete;

    // The whole frame, stretched by `scale` device pixels per frame pixel;
    // the window takes the size of the result. 1, or 0 when it could not be
    // shown.
    int Push(HWND__* window, const Surface& frame, uint8_t alpha, double scale);
    // Only `area` of a frame of the size pushed last at scale 1: the rest of
    // the window keeps its pixels.
    int PushArea(HWND__* window, const Surface& frame, uint8_t alpha, Rect area);

    // What the window was given last (rows top first), for the window's tests.
    Size size() const { return size_; }
    const uint32_t* pixels() const { return bits_; }
    uint8_t alpha() const { return alpha_; }

private:
    bool EnsureSize(Size size);
    void Release();
    int Update(HWND__* window, uint8_t alpha, const Rect* dirty);

    HDC__* dc_ = nullptr;
    HBITMAP__* bitmap_ = nullptr;
    void* previous_ = nullptr;  // the bitmap the memory DC came with
    uint32_t* bits_ = nullptr;
    Size size_;
    uint8_t alpha_ = 0;
    bool pushedAtOne_ = false;  // the DIB holds the last frame pixel for pixel
};

}  // namespace ostrel
