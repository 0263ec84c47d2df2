#include "render/damaged_redraw.h"

#include <algorithm>
#include <cstddef>

#include "render/element_painting.h"
#include "render/frame_inputs.h"
#include "render/rect_ops.h"

namespace ostrel {
namespace {

// Beyond this share of the frame, drawing everything costs less than keeping
// pixels aside and drawing rectangle by rectangle.
constexpr int64_t kWholeFrameShareNumerator = 1;
constexpr int64_t kWholeFrameShareDenominator = 2;

Rect FrameRect(const Surface& frame) { return Rect{0, 0, frame.width, frame.height}; }

// The pixels of `extent` go aside, then come back everywhere but `kept`.
class KeptAside {
public:
    KeptAside(std::vector<uint32_t>& room, Surface& frame, const Rect& extent)
        : room_(room), frame_(frame), extent_(extent) {
        room_.resize(static_cast<std::size_t>(RectArea(extent)));
        for (int y = extent.top; y < extent.bottom; ++y) {
            const uint32_t* from = frame.row(y) + extent.left;
            std::copy(from, from + extent.width(), Row(y));
        }
    }

    void RestoreAround(const Rect& drawn) {
        Restore(Rect{extent_.left, extent_.top, extent_.right, drawn.top});
        Restore(Rect{extent_.left, drawn.bottom, extent_.right, extent_.bottom});
        Restore(Rect{extent_.left, drawn.top, drawn.left, drawn.bottom});
        Restore(Rect{drawn.right, drawn.top, extent_.right, drawn.bottom});
    }

private:
    uint32_t* Row(int y) {
        return room_.data() + static_cast<std::ptrdiff_t>(y - extent_.top) * extent_.width();
    }
    void Restore(const Rect& area) {
        if (IsEmptyRect(area)) return;
        for (int y = area.top; y < area.bottom; ++y) {
            const uint32_t* from = Row(y) + (area.left - extent_.left);
            std::copy(from, from + area.width(), frame_.row(y) + area.left);
        }
    }

    std::vector<uint32_t>& room_;
    Surface& frame_;
    Rect extent_;
};

// Draws `damaged` again from the background: every element reaching into it,
// in drawing order, then puts back what they drew outside it.
int RedrawRect(BackBuffer& buffer, const Skin& skin, const MetricStore& store,
               int32_t tickCounter, const Rect& damaged) {
    const std::vector<const ElementHeader*>& order = skin.drawOrder;
    Rect extent = damaged;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (RectsOverlap(buffer.drawn[i].bounds, damaged)) {
            extent = UniteRects(extent, buffer.drawn[i].bounds);
        }
    }
    extent = IntersectRects(extent, FrameRect(buffer.frame));
    KeptAside kept(buffer.saved, buffer.frame, extent);
    CopySurface(buffer.frame, Point{damaged.left, damaged.top}, *skin.background.image, damaged);
    int drawnElements = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (!RectsOverlap(buffer.drawn[i].bounds, damaged)) continue;
        DrawElement(buffer, *order[i], skin, store, tickCounter);
        ++drawnElements;
    }
    kept.RestoreAround(damaged);
    return drawnElements;
}

FrameDamage DrawEverything(BackBuffer& buffer, const Skin& skin, const MetricStore& store,
                           int32_t tickCounter) {
    DrawBackground(buffer, skin.background);
    FrameDamage damage{FrameRect(buffer.frame), 0, true};
    for (const ElementHeader* element : skin.drawOrder) {
        if (element->kind == ElementKind::Button) continue;
        DrawElement(buffer, *element, skin, store, tickCounter);
        ++damage.drawnElements;
    }
    return damage;
}

}  // namespace

void MergeOverlappingRects(std::vector<Rect>& rects) {
    std::erase_if(rects, [](const Rect& r) { return IsEmptyRect(r); });
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                if (!RectsOverlap(rects[i], rects[j])) continue;
                rects[i] = UniteRects(rects[i], rects[j]);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                break;
            }
        }
    }
}

FrameDamage DrawChangedElements(BackBuffer& buffer, const Skin& skin, const MetricStore& store,
                                int32_t tickCounter, int32_t redrawCycle) {
    const Rect frameRect = FrameRect(buffer.frame);
    if (redrawCycle == 0) {
        if (buffer.drawnKnown && buffer.drawnBackgroundOnly) return FrameDamage{};
        DrawBackground(buffer, skin.background);
        buffer.drawnKnown = buffer.drawnBackgroundOnly = true;
        buffer.drawn.clear();
        return FrameDamage{frameRect, 0, true};
    }
    const Surface* background = skin.background.image;
    // Without a background the size of the frame nothing restores a
    // rectangle's pixels: every frame is drawn whole over the last one.
    const bool restorable = background != nullptr && background->width == buffer.frame.width &&
                            background->height == buffer.frame.height;
    const std::vector<const ElementHeader*>& order = skin.drawOrder;
    bool whole = !restorable || !buffer.drawnKnown || buffer.drawnBackgroundOnly ||
                 buffer.drawn.size() != order.size();
    buffer.drawn.resize(order.size());
    buffer.damage.clear();
    GraphValues values;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const ElementHeader& element = *order[i];
        DrawnElement& drawn = buffer.drawn[i];
        if (element.kind == ElementKind::Button) {
            drawn = DrawnElement{};
            continue;
        }
        const ElementInputs inputs =
            ReadElementInputs(element, skin, store, tickCounter, buffer.text, values);
        if (!whole && inputs.key == drawn.inputs) continue;
        const Rect bounds = inputs.draws ? IntersectRects(ElementBounds(element, *buffer.canvas,
                                                                        buffer.text),
                                                          frameRect)
                                         : Rect{};
        if (!whole) {
            buffer.damage.push_back(IntersectRects(drawn.bounds, frameRect));
            buffer.damage.push_back(bounds);
        }
        drawn = DrawnElement{inputs.key, bounds};
    }
    buffer.drawnKnown = true;
    buffer.drawnBackgroundOnly = false;
    if (whole) return DrawEverything(buffer, skin, store, tickCounter);
    MergeOverlappingRects(buffer.damage);
    int64_t damagedArea = 0;
    for (const Rect& r : buffer.damage) damagedArea += RectArea(r);
    if (damagedArea * kWholeFrameShareDenominator > RectArea(frameRect) * kWholeFrameShareNumerator) {
        return DrawEverything(buffer, skin, store, tickCounter);
    }
    FrameDamage damage;
    for (const Rect& damaged : buffer.damage) {
        damage.drawnElements += RedrawRect(buffer, skin, store, tickCounter, damaged);
        damage.area = UniteRects(damage.area, damaged);
    }
    return damage;
}

}  // namespace ostrel
