#include "render/damaged_redraw.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "render/element_painting.h"
#include "render/button_painter.h"
#include "render/frame_inputs.h"
#include "render/graph_scroll.h"
#include "render/rect_ops.h"

namespace ostrel {
namespace {

// Beyond this share of the frame, drawing everything costs less than keeping
// pixels aside and drawing rectangle by rectangle.
constexpr int64_t kWholeFrameShareNumerator = 1;
constexpr int64_t kWholeFrameShareDenominator = 2;
// Nor when this share of the elements reaches into the damage.
constexpr int kMostElementsNumerator = 3;
constexpr int kMostElementsDenominator = 4;

Rect FrameRect(const Surface& frame) { return Rect{0, 0, frame.width, frame.height}; }

bool OverlapsAny(const Rect& r, const std::vector<Rect>& rects) {
    for (const Rect& other : rects) {
        if (RectsOverlap(r, other)) return true;
    }
    return false;
}

// The pixels of some rectangles go aside, then come back wherever no damaged
// rectangle reaches.
class KeptAside {
public:
    KeptAside(BackBuffer& buffer, const std::vector<Rect>& kept)
        : buffer_(buffer), kept_(kept) {
        std::size_t total = 0;
        for (const Rect& r : kept) total += static_cast<std::size_t>(RectArea(r));
        buffer.saved.resize(total);
        uint32_t* to = buffer.saved.data();
        for (const Rect& r : kept) {
            for (int y = r.top; y < r.bottom; ++y) {
                const uint32_t* from = buffer.frame.row(y) + r.left;
                to = std::copy(from, from + r.width(), to);
            }
        }
    }

    void RestoreOutside(const std::vector<Rect>& damaged) {
        const uint32_t* from = buffer_.saved.data();
        std::vector<std::pair<int, int>>& spans = buffer_.spans;
        for (const Rect& r : kept_) {
            for (int y = r.top; y < r.bottom; ++y, from += r.width()) {
                // The parts of this row the damage covers, left to right.
                spans.clear();
                for (const Rect& d : damaged) {
                    if (y < d.top || y >= d.bottom) continue;
                    const int left = std::max(d.left, r.left);
                    const int right = std::min(d.right, r.right);
                    if (left < right) spans.emplace_back(left, right);
                }
                std::sort(spans.begin(), spans.end());
                uint32_t* row = buffer_.frame.row(y);
                int x = r.left;
                for (const auto& [left, right] : spans) {
                    if (left > x) std::copy(from + (x - r.left), from + (left - r.left), row + x);
                    x = std::max(x, right);
                }
                if (x < r.right) std::copy(from + (x - r.left), from + r.width(), row + x);
            }
        }
    }

private:
    BackBuffer& buffer_;
    const std::vector<Rect>& kept_;
};

// Marks the elements reaching into a damaged rectangle, keeps their bounds
// and counts them.
int MarkReaching(BackBuffer& buffer, const std::vector<const ElementHeader*>& order) {
    buffer.reaching.assign(order.size(), 0);
    buffer.kept.clear();
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (!OverlapsAny(buffer.drawn[i].bounds, buffer.damage)) continue;
        buffer.reaching[i] = 1;
        buffer.kept.push_back(buffer.drawn[i].bounds);
    }
    return static_cast<int>(buffer.kept.size());
}

// Draws the damaged rectangles again from the background: every element
// marked as reaching into one of them, once, in drawing order, then puts
// back what they drew outside them.
int RedrawDamage(BackBuffer& buffer, const Skin& skin, const MetricStore& store,
                 int32_t tickCounter) {
    const std::vector<const ElementHeader*>& order = skin.drawOrder;
    const std::vector<Rect>& damaged = buffer.damage;
    SimplifyDamage(buffer.kept);
    KeptAside kept(buffer, buffer.kept);
    for (const Rect& d : damaged) {
        CopySurface(buffer.frame, Point{d.left, d.top}, *skin.background.image, d);
    }
    int drawnElements = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (!buffer.reaching[i]) continue;
        DrawElement(buffer, *order[i], skin, store, tickCounter);
        ++drawnElements;
    }
    kept.RestoreOutside(damaged);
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

void SimplifyDamage(std::vector<Rect>& rects) {
    std::erase_if(rects, [](const Rect& r) { return IsEmptyRect(r); });
    bool changed = true;
    while (changed) {
        changed = false;
        for (std::size_t i = 0; i < rects.size() && !changed; ++i) {
            for (std::size_t j = 0; j < rects.size(); ++j) {
                if (i == j || !RectsOverlap(rects[i], rects[j])) continue;
                const Rect united = UniteRects(rects[i], rects[j]);
                if (RectArea(united) > RectArea(rects[i]) + RectArea(rects[j])) continue;
                rects[i] = united;
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                changed = true;
                break;
            }
        }
    }
}

namespace {

// A line graph whose values moved on since its pixels were drawn: it may
// take its new pixels by moving the old ones if nothing else is drawn where
// it is.
struct Scroll {
    std::size_t element;
    int entries;
};

const GraphElement& AsGraph(const ElementHeader& element) {
    return static_cast<const GraphElement&>(element);
}

// Whether the graph's pixels hold nothing but the background, running the
// same all along its axis, and the graph itself, with no element, button or
// damaged rectangle reaching in.
bool StandsAlone(BackBuffer& buffer, const Skin& skin, const Scroll& scroll) {
    const std::vector<const ElementHeader*>& order = skin.drawOrder;
    const Rect& bounds = buffer.drawn[scroll.element].bounds;
    const GraphElement& graph = AsGraph(*order[scroll.element]);
    if (!ScrollFits(graph, bounds, scroll.entries) ||
        !BackgroundRunsAlong(buffer.lines[scroll.element], *skin.background.image, bounds, graph) ||
        OverlapsAny(bounds, buffer.damage)) {
        return false;
    }
    for (std::size_t j = 0; j < order.size(); ++j) {
        if (j == scroll.element) continue;
        const Rect other = order[j]->kind == ElementKind::Button
                               ? ButtonRect(static_cast<const ButtonElement&>(*order[j]))
                               : buffer.drawn[j].bounds;
        if (RectsOverlap(bounds, other)) return false;
    }
    return true;
}

// Keeps the scrolls of graphs that stand alone; the others are damaged as
// any changed element is, which may make others no longer stand alone.
void KeepLoneScrolls(BackBuffer& buffer, const Skin& skin, std::vector<Scroll>& scrolls) {
    bool dropped = true;
    while (dropped) {
        dropped = false;
        for (std::size_t k = 0; k < scrolls.size(); ++k) {
            if (StandsAlone(buffer, skin, scrolls[k])) continue;
            buffer.damage.push_back(buffer.drawn[scrolls[k].element].bounds);
            SimplifyDamage(buffer.damage);
            scrolls.erase(scrolls.begin() + static_cast<std::ptrdiff_t>(k));
            dropped = true;
            break;
        }
    }
}

}  // namespace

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
    buffer.lines.resize(order.size());
    buffer.damage.clear();
    std::vector<Scroll> scrolls;  // no room taken while no graph moves along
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
        int entries = 0;
        if (element.kind == ElementKind::Graph && CanScrollLineGraph(AsGraph(element), *buffer.canvas)) {
            LineGraphMemo& memo = buffer.lines[i];
            if (!whole && inputs.draws && bounds == drawn.bounds) {
                entries = EntriesMovedOn(AsGraph(element), memo, values);
            }
            if (inputs.draws) {
                RememberLineValues(memo, AsGraph(element), values);
            } else {
                memo.values.clear();
            }
        }
        if (entries > 0) {
            scrolls.push_back(Scroll{i, entries});
        } else if (!whole) {
            buffer.damage.push_back(IntersectRects(drawn.bounds, frameRect));
            buffer.damage.push_back(bounds);
        }
        drawn = DrawnElement{inputs.key, bounds};
    }
    buffer.drawnKnown = true;
    buffer.drawnBackgroundOnly = false;
    if (whole) return DrawEverything(buffer, skin, store, tickCounter);
    SimplifyDamage(buffer.damage);
    KeepLoneScrolls(buffer, skin, scrolls);
    if (buffer.damage.empty() && scrolls.empty()) return FrameDamage{};
    int64_t damagedArea = 0;
    for (const Rect& r : buffer.damage) damagedArea += RectArea(r);
    if (damagedArea * kWholeFrameShareDenominator > RectArea(frameRect) * kWholeFrameShareNumerator) {
        return DrawEverything(buffer, skin, store, tickCounter);
    }
    // Drawing nearly every element again costs what drawing all of them
    // does, and keeping pixels aside comes on top.
    const int elements = static_cast<int>(std::count_if(
        order.begin(), order.end(),
        [](const ElementHeader* e) { return e->kind != ElementKind::Button; }));
    if (MarkReaching(buffer, order) * kMostElementsDenominator >= elements * kMostElementsNumerator) {
        return DrawEverything(buffer, skin, store, tickCounter);
    }
    FrameDamage damage;
    for (const Scroll& scroll : scrolls) {
        const GraphElement& graph = AsGraph(*order[scroll.element]);
        const std::vector<int32_t>& drawnValues = buffer.lines[scroll.element].values;
        values.fill(-1);
        std::copy(drawnValues.begin(), drawnValues.end(), values.begin());
        const Rect& bounds = buffer.drawn[scroll.element].bounds;
        ScrollLineGraph(buffer.frame, *buffer.canvas, *background, graph, bounds, values,
                        scroll.entries);
        damage.area = UniteRects(damage.area, bounds);
    }
    damage.scrolled = static_cast<int>(scrolls.size());
    damage.drawnElements = damage.scrolled;
    if (!buffer.damage.empty()) damage.drawnElements += RedrawDamage(buffer, skin, store, tickCounter);
    for (const Rect& damaged : buffer.damage) damage.area = UniteRects(damage.area, damaged);
    return damage;
}

}  // namespace ostrel
