#include "base/matrix.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

struct RotateCase {
    float degrees;
    PointF in;
    PointF out;
};

class PrependRotationTest : public testing::TestWithParam<RotateCase> {};

// y points down, so a positive angle turns clockwise on the screen: "up"
// (0, -1) goes to "right" (1, 0) at 90 degrees.
TEST_P(PrependRotationTest, TurnsClockwiseOnScreen) {
    const RotateCase& c = GetParam();
    Matrix m;
    PrependRotation(m, c.degrees);
    const PointF p = MapPoint(m, c.in);
    EXPECT_NEAR(p.x, c.out.x, 1e-5);
    EXPECT_NEAR(p.y, c.out.y, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrependRotationTest,
                         testing::Values(RotateCase{90, {0, -1}, {1, 0}},
                                         RotateCase{180, {0, -1}, {0, 1}},
                                         RotateCase{-90, {0, -1}, {-1, 0}},
                                         RotateCase{30, {0, -2}, {1, -1.7320508f}},
                                         RotateCase{0, {3, 4}, {3, 4}}));

// Steps prepended last act on points first: translate(c), rotate, translate(-c)
// turns points about c.
TEST(Matrix, PrependedStepsTurnAboutACentre) {
    Matrix m;
    PrependTranslation(m, 50, 40);
    PrependRotation(m, 90);
    PrependTranslation(m, -50, -40);
    const struct {
        PointF in, out;
    } cases[] = {{{50, 40}, {50, 40}}, {{50, 30}, {60, 40}}, {{60, 40}, {50, 50}}};
    for (const auto& c : cases) {
        const PointF p = MapPoint(m, c.in);
        EXPECT_NEAR(p.x, c.out.x, 1e-4);
        EXPECT_NEAR(p.y, c.out.y, 1e-4);
    }
}

// Prepending to a matrix that already turns keeps what it had: two 30-degree
// steps about one centre make 60 degrees, as the dial marks are built.
TEST(Matrix, PrependingAccumulates) {
    Matrix twice;
    for (int step = 0; step < 2; ++step) {
        PrependTranslation(twice, 10, 10);
        PrependRotation(twice, 30);
        PrependTranslation(twice, -10, -10);
    }
    Matrix sixty;
    PrependTranslation(sixty, 10, 10);
    PrependRotation(sixty, 60);
    PrependTranslation(sixty, -10, -10);
    for (const PointF in : {PointF{10, 0}, PointF{3, 7}}) {
        const PointF a = MapPoint(twice, in);
        const PointF b = MapPoint(sixty, in);
        EXPECT_NEAR(a.x, b.x, 1e-4);
        EXPECT_NEAR(a.y, b.y, 1e-4);
    }
}

}  // namespace
}  // namespace ostrel
