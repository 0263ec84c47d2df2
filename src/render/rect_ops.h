#pragma once
#include <algorithm>
#include <cstdint>

#include "base/geometry.h"

namespace ostrel {

// Coordinates beyond this lie far outside any frame; keeping rectangles
// inside it keeps sums of skin-given positions and sizes inside the int range.
constexpr int64_t kRectCoordinateLimit = int64_t{1} << 30;

inline Rect ClampedRect(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    auto clamp = [](int64_t v) {
        return static_cast<int>(std::clamp(v, -kRectCoordinateLimit, kRectCoordinateLimit));
    };
    return Rect{clamp(left), clamp(top), clamp(right), clamp(bottom)};
}

inline bool IsEmptyRect(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

inline Rect IntersectRects(const Rect& a, const Rect& b) {
    return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

inline bool RectsOverlap(const Rect& a, const Rect& b) {
    return !IsEmptyRect(a) && !IsEmptyRect(b) && !IsEmptyRect(IntersectRects(a, b));
}

// The smallest rectangle around both; an empty one adds nothing.
inline Rect UniteRects(const Rect& a, const Rect& b) {
    if (IsEmptyRect(a)) return b;
    if (IsEmptyRect(b)) return a;
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

inline int64_t RectArea(const Rect& r) {
    return IsEmptyRect(r) ? 0 : static_cast<int64_t>(r.width()) * r.height();
}

}  // namespace ostrel
