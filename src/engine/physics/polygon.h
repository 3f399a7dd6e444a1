#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

/// A closed chain of points; the last joins the first.
using Ring = std::vector<Vec2>;

/// Twice the signed area of a triangle: positive when the way from `a` through `b` to `c` turns left.
inline double Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
}

/// Positive for an anticlockwise ring.
double SignedArea(const Ring& ring);
bool Encloses(const Ring& ring, Vec2 point);
Rect BoundsOf(const Ring& ring);
Vec2 NearestOnSegment(Vec2 from, Vec2 to, Vec2 point);
/// Where the segments from `a` to `b` and from `c` to `d` cross, or come within `reach` of each other.
std::optional<Vec2> SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float reach = 0);

/// A flat shape, concave or not. No two of its edges cross, and the holes lie inside the outline.
struct Polygon {
    Ring outline;
    std::vector<Ring> holes;

    static Polygon Box(Vec2 size, Vec2 center = {});
    /// A regular polygon with a corner on the x axis.
    static Polygon Regular(float radius, int corners, Vec2 center = {});

    /// Without the holes.
    double Area() const;
    double Perimeter() const;
    Vec2 Centroid() const;
    Rect Bounds() const;
    /// False in a hole.
    bool Contains(Vec2 point) const;
    /// 0 for a point inside.
    float DistanceTo(Vec2 point) const;

    void Translate(Vec2 offset);
    /// Drops repeated points and empty holes, and turns the outline anticlockwise and the holes clockwise,
    /// so that the inside lies to the left of every edge. Triangulating and cutting rely on that.
    void Normalize();

    /// Calls `visit` with the outline, then with each hole.
    template <class Visit>
    void ForEachRing(Visit visit) const {
        visit(outline);
        for (const Ring& hole : holes) visit(hole);
    }

    /// Calls `visit` with the two ends of every edge.
    template <class Visit>
    void ForEachEdge(Visit visit) const {
        ForEachRing([&](const Ring& ring) {
            for (std::size_t i = 0, last = ring.size() - 1; i < ring.size(); last = i++)
                visit(ring[last], ring[i]);
        });
    }
};
