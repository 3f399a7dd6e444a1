#pragma once

#include <span>
#include <vector>

#include "engine/physics/polygon.h"

/// A place on a polygon's boundary.
struct BoundaryPoint {
    /// 0 is the outline; the holes follow.
    int ring = 0;
    /// The number of the edge plus how far along it the place lies.
    double along = 0;
};

/// A stretch of a path that runs through a polygon's inside from boundary to boundary.
struct Chord {
    BoundaryPoint entry;
    BoundaryPoint exit;
    /// From the entry to the exit, both included.
    std::vector<Vec2> points;
};

/// The chords of a path through a normalized polygon, in the path's order. None of them touches a corner,
/// itself or another: a path that meets a corner or ends on an edge is shifted by a hair, a loop within a
/// chord is left out, and so is a chord that crosses an earlier one. A path with a point that is not finite
/// has none.
std::vector<Chord> FindChords(const Polygon& polygon, std::span<const Vec2> path);
