/*
 * Builds the single list that draws a skin's elements from bottom to top, across the separate
 * arrays of each kind.
 */
#include "skin/draw_order.h"

#include <algorithm>

#include "skin/skin.h"

namespace ostrel {
namespace {

template <typename Element>
void Append(std::vector<const ElementHeader*>& order, const std::vector<Element>& elements) {
    // The list points into the skin's vectors, so it must be built after loading and rebuilt if
    // one of them grows or is reordered.
    for (const Element& element : elements) order.push_back(&element);
}

}  // namespace

bool DrawsBefore(const ElementHeader& a, const ElementHeader& b) {
    if (a.zOrder != b.zOrder) return a.zOrder < b.zOrder;
    if (a.kind != b.kind) return static_cast<int>(a.kind) < static_cast<int>(b.kind);
    return a.index < b.index;
}

void BuildDrawOrder(Skin& skin) {
    std::vector<const ElementHeader*> order;
    order.reserve(skin.labels.size() + skin.pictures.size() + skin.graphs.size() +
                  skin.clocks.size() + skin.scales.size() + skin.buttons.size());
    Append(order, skin.labels);
    Append(order, skin.pictures);
    Append(order, skin.graphs);
    Append(order, skin.clocks);
    Append(order, skin.scales);
    Append(order, skin.buttons);
    // std::sort is not stable, but kind and index settle equal ZOrders, so the result does not
    // depend on the order of appending.
    std::sort(order.begin(), order.end(),
              [](const ElementHeader* a, const ElementHeader* b) { return DrawsBefore(*a, *b); });
    skin.drawOrder = std::move(order);
}

}  // namespace ostrel
