#include "platform/win32/layered_frame_pusher.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "platform/win32/frame_scaling.h"

namespace ostrel {

LayeredFramePusher::~LayeredFramePusher() { Release(); }

void LayeredFramePusher::Release() {
    if (dc_ != nullptr) {
        SelectObject(dc_, static_cast<HGDIOBJ>(previous_));
        DeleteDC(dc_);
    }
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
    dc_ = nullptr;
    bitmap_ = nullptr;
    previous_ = nullptr;
    bits_ = nullptr;
    size_ = {};
    pushedAtOne_ = false;
}

bool LayeredFramePusher::EnsureSize(Size size) {
    if (bits_ != nullptr && size.width == size_.width && size.height == size_.height) return true;
    Release();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size.width;
    // Negative: rows top first, as the frame's.
    info.bmiHeader.biHeight = -size.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr || bits == nullptr) return false;
    HDC dc = CreateCompatibleDC(nullptr);
    if (dc == nullptr) {
        DeleteObject(bitmap);
        return false;
    }
    previous_ = SelectObject(dc, bitmap);
    dc_ = dc;
    bitmap_ = bitmap;
    bits_ = static_cast<uint32_t*>(bits);
    size_ = size;
    return true;
}

int LayeredFramePusher::Push(HWND__* window, const Surface& frame, uint8_t alpha, double scale) {
    if (frame.empty()) return 0;
    const Size target = ScaledFrameSize({frame.width, frame.height}, scale);
    if (!EnsureSize(target)) return 0;
    // GDI may still read the section from an earlier call.
    GdiFlush();
    pushedAtOne_ = target.width == frame.width && target.height == frame.height;
    if (pushedAtOne_) {
        // Both hold 0xAARRGGBB words, the DIB's B, G, R, A bytes.
        std::memcpy(bits_, frame.pixels.data(), frame.pixels.size() * sizeof(uint32_t));
    } else {
        ScaleFramePixels(frame, target, bits_);
    }
    return Update(window, alpha, nullptr);
}

int LayeredFramePusher::PushArea(HWND__* window, const Surface& frame, uint8_t alpha, Rect area) {
    if (!pushedAtOne_ || frame.width != size_.width || frame.height != size_.height) {
        return Push(window, frame, alpha, 1.0);
    }
    const Rect clipped{std::max(area.left, 0), std::max(area.top, 0),
                       std::min(area.right, frame.width), std::min(area.bottom, frame.height)};
    if (clipped.width() <= 0 || clipped.height() <= 0) {
        // Nothing of the frame changed; a new alpha still needs the window.
        return alpha == alpha_ ? 1 : Update(window, alpha, nullptr);
    }
    GdiFlush();
    for (int y = clipped.top; y < clipped.bottom; ++y) {
        std::memcpy(bits_ + static_cast<size_t>(y) * size_.width + clipped.left,
                    frame.row(y) + clipped.left,
                    static_cast<size_t>(clipped.width()) * sizeof(uint32_t));
    }
    return Update(window, alpha, alpha == alpha_ ? &clipped : nullptr);
}

int LayeredFramePusher::Update(HWND__* window, uint8_t alpha, const Rect* dirty) {
    BLENDFUNCTION blend{};
    blend.BlendOp = AC_SRC_OVER;
    blend.SourceConstantAlpha = alpha;
    blend.AlphaFormat = AC_SRC_ALPHA;
    SIZE size{size_.width, size_.height};
    POINT origin{0, 0};
    RECT dirtyRect{};
    UPDATELAYEREDWINDOWINFO info{};
    info.cbSize = sizeof(info);
    info.psize = &size;
    info.hdcSrc = dc_;
    info.pptSrc = &origin;
    info.pblend = &blend;
    info.dwFlags = ULW_ALPHA;
    if (dirty != nullptr) {
        dirtyRect = RECT{dirty->left, dirty->top, dirty->right, dirty->bottom};
        info.prcDirty = &dirtyRect;
    }
    // The window keeps its place: no destination point.
    BOOL shown = UpdateLayeredWindowIndirect(window, &info);
    if (!shown && dirty != nullptr) {
        // A system that takes no part updates gets the whole window.
        info.prcDirty = nullptr;
        shown = UpdateLayeredWindowIndirect(window, &info);
    }
    if (!shown) return 0;
    alpha_ = alpha;
    return 1;
}

}  // namespace ostrel
