/*
 * Checks the order in which a skin's elements are drawn: by ZOrder, then by kind, then by index.
 * The table builds small skins, runs BuildDrawOrder and reduces the resulting pointers to kind and
 * index for comparison. The last test checks the comparison DrawsBefore on its own, over all pairs
 * of a sorted list that includes the integer limits.
 */
#include "skin/draw_order.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "skin/skin.h"

namespace ostrel {
namespace {

struct Placed {
    ElementKind kind;
    int zOrder;
};

// The index is needed beside the kind to tell apart several elements of one kind, as in the case
// with three labels.
struct Drawn {
    ElementKind kind;
    int index;
    bool operator==(const Drawn&) const = default;
};

// Fills in only the index and the ZOrder; the kind stays as the element type sets it. The index is
// the size before the push, so the first element of each kind gets 0.
template <typename Element>
void Add(std::vector<Element>& elements, int zOrder) {
    Element element;
    element.index = static_cast<int>(elements.size());
    element.zOrder = zOrder;
    elements.push_back(element);
}

// Elements get their index in the order listed, per kind, as loaders give it.
Skin SkinOf(const std::vector<Placed>& placed) {
    Skin skin;
    for (const Placed& p : placed) {
        switch (p.kind) {
            case ElementKind::Scale:
                Add(skin.scales, p.zOrder);
                break;
            case ElementKind::Graph:
                Add(skin.graphs, p.zOrder);
                break;
            case ElementKind::Picture:
                Add(skin.pictures, p.zOrder);
                break;
            case ElementKind::Label:
                Add(skin.labels, p.zOrder);
                break;
            case ElementKind::Clock:
                Add(skin.clocks, p.zOrder);
                break;
            case ElementKind::Button:
                Add(skin.buttons, p.zOrder);
                break;
        }
    }
    return skin;
}

struct OrderCase {
    const char* name;
    std::vector<Placed> placed;
    std::vector<Drawn> expected;
};

// Parameterised so that each OrderCase runs and is reported as a test of its own.
class BuildDrawOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(BuildDrawOrderTest, SortsByZOrderThenKindThenIndex) {
    const OrderCase& c = GetParam();
    // drawOrder holds pointers, not copies, so the skin is filled completely before ordering and
    // stays alive and unchanged until the loop has read them.
    Skin skin = SkinOf(c.placed);
    BuildDrawOrder(skin);
    std::vector<Drawn> drawn;
    for (const ElementHeader* e : skin.drawOrder) drawn.push_back(Drawn{e->kind, e->index});
    EXPECT_EQ(drawn, c.expected) << c.name;
}

using K = ElementKind;

// Expected entries carry the index within the kind, not the position in the list. With the integer
// limits, the picture and the second label share INT_MIN, so kind decides and the picture comes
// first; then the scale at 0, then label 0 at INT_MAX. A comparison by subtraction would overflow
// on these values.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildDrawOrderTest,
    testing::Values(
        OrderCase{"picture below label",
                  {{K::Label, 0}, {K::Picture, 0}},
                  {{K::Picture, 0}, {K::Label, 0}}},
        OrderCase{"clock at -1 below scale",
                  {{K::Scale, 0}, {K::Clock, -1}},
                  {{K::Clock, 0}, {K::Scale, 0}}},
        OrderCase{"kinds at one ZOrder",
                  {{K::Button, 0},
                   {K::Clock, 0},
                   {K::Label, 0},
                   {K::Picture, 0},
                   {K::Graph, 0},
                   {K::Scale, 0}},
                  {{K::Scale, 0},
                   {K::Graph, 0},
                   {K::Picture, 0},
                   {K::Label, 0},
                   {K::Clock, 0},
                   {K::Button, 0}}},
        OrderCase{"one kind keeps index order",
                  {{K::Label, 2}, {K::Label, 2}, {K::Label, 2}},
                  {{K::Label, 0}, {K::Label, 1}, {K::Label, 2}}},
        OrderCase{"ZOrder before kind",
                  {{K::Scale, 5}, {K::Button, -5}, {K::Label, 5}},
                  {{K::Button, 0}, {K::Scale, 0}, {K::Label, 0}}},
        OrderCase{"integer limits",
                  {{K::Label, INT_MAX}, {K::Picture, INT_MIN}, {K::Scale, 0}, {K::Label, INT_MIN}},
                  {{K::Picture, 0}, {K::Label, 1}, {K::Scale, 0}, {K::Label, 0}}},
        OrderCase{"no elements", {}, {}}));

// Sorting needs a strict order: no element comes before itself, and of two different ones exactly
// one comes first.
TEST(DrawsBefore, IsAStrictOrderEvenAtTheLimits) {
    std::vector<ElementHeader> headers;
    // ZOrder varies slowest and index fastest, which yields the sorted order the pair check relies
    // on: 5 * 3 * 2 = 30 headers and 435 pairs. Reordering these loops or their lists would break
    // the expectations.
    for (int z : {INT_MIN, -1, 0, 1, INT_MAX}) {
        for (ElementKind kind : {K::Scale, K::Label, K::Button}) {
            for (int index : {0, 1}) headers.push_back(ElementHeader{kind, index, z});
        }
    }
    for (size_t i = 0; i < headers.size(); ++i) {
        EXPECT_FALSE(DrawsBefore(headers[i], headers[i]));
        for (size_t j = i + 1; j < headers.size(); ++j) {
            // Built in ascending order, so every earlier header comes first.
            EXPECT_TRUE(DrawsBefore(headers[i], headers[j])) << i << " " << j;
            EXPECT_FALSE(DrawsBefore(headers[j], headers[i])) << i << " " << j;
        }
    }
}

}  // namespace
}  // namespace ostrel
