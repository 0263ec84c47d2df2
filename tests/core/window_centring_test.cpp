/*
 * Checks that a window is centred over a reference rectangle and then kept inside the work area,
 * whose left and top edges win when it does not fit.
 */
#include "platform/window_centring.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(WindowCentring, CentresOverTheReferenceInsideTheWorkArea) {
    // The work area is 30 shorter than the 768 high desktop, yet centring uses the reference: (768
    // - 100) / 2 = 334. Pushed back from the right, x would be 900 - 50 = 850 but stops at 1024 -
    // 200 = 824.
    const Rect work{0, 0, 1024, 738};
    struct Case {
        const char* name;
        Rect reference;
        Size size;
        Point expected;
    } cases[] = {
        {"centred over owner", {100, 100, 300, 200}, {100, 50}, {150, 125}},
        {"odd difference truncates", {0, 0, 101, 51}, {50, 20}, {25, 15}},
        {"desktop reference", {0, 0, 1024, 768}, {200, 100}, {412, 334}},
        {"pushed back from the right and bottom", {900, 700, 1000, 760}, {200, 100}, {824, 638}},
        {"pushed back from the left and top", {-50, -40, 10, 0}, {100, 60}, {0, 0}},
        {"larger than the work area keeps left and top", {0, 0, 1024, 768}, {1200, 900}, {0, 0}},
    };
    for (const Case& c : cases) {
        const Point p = CentredPosition(c.reference, c.size, work);
        EXPECT_EQ(p.x, c.expected.x) << c.name;
        EXPECT_EQ(p.y, c.expected.y) << c.name;
    }
}

}  // namespace
}  // namespace ostrel
