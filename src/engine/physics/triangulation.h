#pragma once

#include <array>
#include <vector>

#include "engine/physics/polygon.h"

struct Triangulation {
    /// The points of the outline, then those of each hole, in their order.
    std::vector<Vec2> points;
    /// Anticlockwise indexes into `points`.
    std::vector<std::array<int, 3>> triangles;
};

/// Covers a normalized polygon with triangles, adding no points.
Triangulation Triangulate(const Polygon& polygon);

/// The same area as anticlockwise convex rings of at most `maxCorners` corners, few and as thick as may be.
std::vector<Ring> ConvexParts(const Triangulation& triangulation, int maxCorners);
