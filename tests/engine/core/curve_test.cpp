/*
 * Checks that a curve interpolates linearly, holds its end values outside its range, and gives
 * zero when it has no points.
 */
#include "engine/core/curve.h"

#include <gtest/gtest.h>

TEST(Curve, RunsStraightBetweenItsPointsAndLevelBeyondThem) {
    const Curve ramp;
    const Curve hump{{0, 0}, {0.5f, 2}, {1, 0}};
    const Curve none(std::initializer_list<Vec2>{});
    // At 0.9 the hump has covered four fifths of its fall from 2 to 0, which leaves 0.4.
    const std::tuple<const Curve&, float, float> cases[] = {
        {ramp, 0.25f, 0.25f}, {ramp, -1, 0},      {ramp, 3, 1}, {hump, 0.25f, 1},
        {hump, 0.5f, 2},      {hump, 0.9f, 0.4f}, {hump, 7, 0}, {none, 0.5f, 0},
    };
    for (const auto& [curve, x, y] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(x), y) << x;
}
