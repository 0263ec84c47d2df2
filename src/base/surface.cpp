#include "base/surface.h"

#include <algorithm>
#include <cstring>

namespace ostrel {
namespace {

// The part of a copy that lies inside both surfaces, in source coordinates,
// with the matching destination corner.
struct CopySpan {
    int sourceX = 0;
    int sourceY = 0;
    int targetX = 0;
    int targetY = 0;
    int width = 0;
    int height = 0;
};

// Clips one axis: [start, start + length) of the source to [0, sourceLimit)
// and the destination [at, at + length) to [0, targetLimit).
bool ClipAxis(int start, int length, int at, int sourceLimit, int targetLimit, int& outSource,
              int& outTarget, int& outLength) {
    long long s = start;
    long long t = at;
    long long n = length;
    if (s < 0) {
        n += s;
        t -= s;
        s = 0;
    }
    if (t < 0) {
        n += t;
        s -= t;
        t = 0;
    }
    n = std::min<long long>(n, sourceLimit - s);
    n = std::min<long long>(n, targetLimit - t);
    if (n <= 0) return false;
    outSource = static_cast<int>(s);
    outTarget = static_cast<int>(t);
    outLength = static_cast<int>(n);
    return true;
}

bool ClipCopy(const Surface& target, Point at, const Surface& source, const Rect& from,
              CopySpan& span) {
    if (target.empty() || source.empty()) return false;
    return ClipAxis(from.left, from.width(), at.x, source.width, target.width, span.sourceX,
                    span.targetX, span.width) &&
           ClipAxis(from.top, from.height(), at.y, source.height, target.height, span.sourceY,
                    span.targetY, span.height);
}

// Row order that survives a copy of a surface onto an overlapping part of
// itself: bottom up when the rows move down.
int FirstRow(const Surface& target, const Surface& source, const CopySpan& span) {
    return (&target == &source && span.targetY > span.sourceY) ? span.height - 1 : 0;
}

}  // namespace

void CopySurface(Surface& target, Point at, const Surface& source, const Rect& from) {
    CopySpan span;
    if (!ClipCopy(target, at, source, from, span)) return;
    const size_t bytes = static_cast<size_t>(span.width) * sizeof(uint32_t);
    const int first = FirstRow(target, source, span);
    const int step = first == 0 ? 1 : -1;
    for (int i = 0, y = first; i < span.height; ++i, y += step) {
        // memmove: rows of one surface may overlap.
        std::memmove(target.row(span.targetY + y) + span.targetX,
                     source.row(span.sourceY + y) + span.sourceX, bytes);
    }
}

void CopySurfaceKeyed(Surface& target, Point at, const Surface& source, const Rect& from,
                      uint32_t keyArgb) {
    CopySpan span;
    if (!ClipCopy(target, at, source, from, span)) return;
    if (&target == &source) {
        // Overlapping rows would be read after they were written: key from a copy.
        Surface copy(span.width, span.height);
        CopySurface(copy, Point{0, 0}, source,
                    Rect{span.sourceX, span.sourceY, span.sourceX + span.width,
                         span.sourceY + span.height});
        CopySurfaceKeyed(target, Point{span.targetX, span.targetY}, copy,
                         Rect{0, 0, span.width, span.height}, keyArgb);
        return;
    }
    const uint32_t key = keyArgb & 0x00FFFFFFu;
    for (int y = 0; y < span.height; ++y) {
        const uint32_t* in = source.row(span.sourceY + y) + span.sourceX;
        uint32_t* out = target.row(span.targetY + y) + span.targetX;
        for (int x = 0; x < span.width; ++x) {
            const uint32_t colour = in[x] & 0x00FFFFFFu;
            if (colour != key) out[x] = 0xFF000000u | colour;
        }
    }
}

}  // namespace ostrel
