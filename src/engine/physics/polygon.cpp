/*
 * Measures, tests and edits flat shapes made of point rings. Much of it rests on the sign of
 * `Turn`: the free functions apply it to one ring or to a pair of segments, and the `Polygon`
 * methods combine their results over the outline and the holes. Area, centroid and containment do
 * not depend on the winding, so they can be asked before `Normalize`, which rewrites the rings in
 * place.
 */
#include "engine/physics/polygon.h"

#include <limits>

namespace {

void NormalizeRing(Ring& ring, bool anticlockwise) {
    // Repeats along the chain go first, so that at most one copy of the first point is left at the
    // end for the next line to drop.
    ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
    if (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
    if ((SignedArea(ring) > 0) != anticlockwise) std::ranges::reverse(ring);
}

}  // namespace

double SignedArea(const Ring& ring) {
    double twice = 0;
    // A fan of signed triangles from the first point. In a concave ring the ones that turn the
    // other way cancel what the rest cover too much. Fewer than three points give 0.
    for (std::size_t i = 2; i < ring.size(); ++i) twice += Turn(ring[0], ring[i - 1], ring[i]);
    return twice / 2;
}

bool Encloses(const Ring& ring, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0, last = ring.size() - 1; i < ring.size(); last = i++) {
        const Vec2 from = ring[last];
        const Vec2 to = ring[i];
        // Counts the edges to the right of the point; an odd count is inside. Comparing with `>`
        // at both ends counts a corner at the point's own height once, not twice.
        if ((from.y > point.y) != (to.y > point.y) && (Turn(from, to, point) > 0) == (to.y > from.y))
            inside = !inside;
    }
    return inside;
}

Rect BoundsOf(const Ring& ring) {
    if (ring.empty()) return {};
    Rect bounds{ring[0], ring[0]};
    for (const Vec2& point : ring) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

Vec2 NearestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 along = to - from;
    const float squaredLength = glm::dot(along, along);
    // A segment without length would divide by 0, so its start is the answer.
    return squaredLength > 0 ? Lerp(from, to, glm::dot(point - from, along) / squaredLength) : from;
}

std::optional<Vec2> SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float reach) {
    const double sideOfA = Turn(c, d, a);
    const double sideOfB = Turn(c, d, b);
    // Both tests are strict, so segments that merely touch or lie in one line go on to the ends
    // below. Sides of 3 and -1 put the crossing 3/4 of the way from `a` to `b`.
    if (sideOfA * sideOfB < 0 && Turn(a, b, c) * Turn(a, b, d) < 0) {
        return Lerp(a, b, static_cast<float>(sideOfA / (sideOfA - sideOfB)));
    }
    for (const Vec2& end : {a, b}) {
        if (glm::distance(end, NearestOnSegment(c, d, end)) <= reach) return end;
    }
    for (const Vec2& end : {c, d}) {
        if (glm::distance(end, NearestOnSegment(a, b, end)) <= reach) return end;
    }
    return {};
}

Polygon Polygon::Box(Vec2 size, Vec2 center) {
    const Vec2 low = center - glm::abs(size) / 2.0f;
    const Vec2 high = center + glm::abs(size) / 2.0f;
    return {{low, {high.x, low.y}, high, {low.x, high.y}}};
}

Polygon Polygon::Regular(float radius, int corners, Vec2 center) {
    Polygon polygon;
    for (int i = 0; i < corners; ++i)
        polygon.outline.push_back(center + radius * DirectionOf(360.0f * i / corners));
    return polygon;
}

double Polygon::Area() const {
    double area = std::abs(SignedArea(outline));
    for (const Ring& hole : holes) area -= std::abs(SignedArea(hole));
    return area;
}

double Polygon::Perimeter() const {
    double length = 0;
    ForEachEdge([&](Vec2 from, Vec2 to) { length += glm::distance(from, to); });
    return length;
}

Vec2 Polygon::Centroid() const {
    glm::dvec2 moment(0);
    double weight = 0;
    ForEachRing([&](const Ring& ring) {
        // Turns the shares of a wrongly wound ring round, so that the outline adds and the holes
        // subtract. The address tells the outline from a hole.
        const double sign = (SignedArea(ring) > 0) == (&ring == &outline) ? 1 : -1;
        for (std::size_t i = 2; i < ring.size(); ++i) {
            const double share = sign * Turn(ring[0], ring[i - 1], ring[i]);
            moment += share * glm::dvec2(ring[0] + ring[i - 1] + ring[i]) / 3.0;
            weight += share;
        }
    });
    // The shares are twice the areas, which cancels in the division. A shape without area has no
    // weight to divide by.
    return weight > 0 ? Vec2(moment / weight) : Bounds().Center();
}

Rect Polygon::Bounds() const {
    return BoundsOf(outline);
}

bool Polygon::Contains(Vec2 point) const {
    return Encloses(outline, point) &&
           std::ranges::none_of(holes, [&](const Ring& hole) { return Encloses(hole, point); });
}

float Polygon::DistanceTo(Vec2 point) const {
    if (Contains(point)) return 0;
    float nearest = std::numeric_limits<float>::infinity();
    ForEachEdge([&](Vec2 from, Vec2 to) {
        nearest = std::min(nearest, glm::distance(point, NearestOnSegment(from, to, point)));
    });
    return nearest;
}

void Polygon::Translate(Vec2 offset) {
    for (Vec2& point : outline) point += offset;
    for (Ring& hole : holes) {
        for (Vec2& point : hole) point += offset;
    }
}

void Polygon::Normalize() {
    NormalizeRing(outline, true);
    for (Ring& hole : holes) NormalizeRing(hole, false);
    // Comes after the cleaning, since a hole may have collapsed to fewer than three points there.
    std::erase_if(holes, [](const Ring& hole) { return SignedArea(hole) == 0; });
}
