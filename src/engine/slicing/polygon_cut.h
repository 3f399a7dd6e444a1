#pragma once

#include <span>
#include <vector>

#include "engine/physics/polygon.h"

struct PolygonCut {
    struct Piece {
        /// Normalized, in the space of the whole.
        Polygon shape;
        /// The unit direction in which the piece comes away from its cut faces.
        Vec2 away;
    };

    /// Two or more, which together are the whole; or none when it stays in one piece.
    std::vector<Piece> pieces;
    /// The first and the last point of the path that cut.
    Vec2 entry;
    Vec2 exit;
};

/// No cut leaves a piece whose area is less than this times half its perimeter: for a strip, its width.
inline constexpr double ThinnestPiece = 0.03;

/// Parts a normalized polygon wherever the path runs through it from edge to edge. A stretch that would leave
/// only a slit, or shave off a sliver, does not cut; the others still do.
PolygonCut CutPolygon(const Polygon& polygon, std::span<const Vec2> path);
