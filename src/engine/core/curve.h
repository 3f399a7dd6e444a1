#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

/// Straight lines through points of rising x, level beyond the ends. By default y = x over 0..1; with no
/// points at all, y = 0.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Vec2> points) : _points(points) {}

    float Evaluate(float x) const {
        if (_points.empty()) return 0;
        const auto upper = std::ranges::find_if(_points, [x](Vec2 point) { return point.x > x; });
        if (upper == _points.begin()) return upper->y;
        const Vec2 lower = *(upper - 1);
        return upper == _points.end() ? lower.y
                                      : Lerp(lower.y, upper->y, (x - lower.x) / (upper->x - lower.x));
    }

private:
    std::vector<Vec2> _points{{0, 0}, {1, 1}};
};
