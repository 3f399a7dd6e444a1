/*
 * Cuts a polygon with holes into triangles by clipping ears. The rings become closed chains of
 * corners linked by index, and a bridge walked both ways splices each hole into the outline's
 * chain. The resulting loop is then walked, cutting off corners whose triangle contains no other
 * corner, until fewer than three are left. Bridges duplicate corners but not points, so the
 * triangles index the points as they were given.
 */
#include "engine/physics/triangulation.h"

#include <limits>

namespace {

/// Clips ears off one chain of corners, into which every hole has been spliced by a two-way bridge.
class EarClipper {
public:
    // All rings are added before any bridge is built, because `AddRing` numbers points and corners
    // alike and a bridge adds corners only. `Bridge` walks from corner 0, so the outline has to be
    // the first ring visited.
    explicit EarClipper(const Polygon& polygon) {
        std::vector<int> holeStarts;
        polygon.ForEachRing([&](const Ring& ring) {
            const int rightmost = AddRing(ring);
            if (&ring != &polygon.outline) holeStarts.push_back(rightmost);
        });
        _remaining = static_cast<int>(_corners.size());
        // From right to left, so that no hole yet to come stands in the way of a bridge.
        std::ranges::stable_sort(holeStarts, std::greater(), [&](int corner) { return At(corner).x; });
        for (const int start : holeStarts) Bridge(start);
    }

    Triangulation Run() && {
        _result.triangles.reserve(_corners.size());
        for (int corner = 0; corner < std::ssize(_corners); ++corner) {
            if (MayBlock(corner)) _blockers.push_back(corner);
        }
        // A full round without an ear makes the loop stuck, and the flattest corner is then cut so
        // that it still ends. After a cut the walk moves on two corners, which spreads the cuts
        // around the loop instead of fanning them out from one place.
        for (int corner = 0, misses = 0; _remaining >= 3;) {
            const bool stuck = misses > _remaining;
            if (stuck) corner = Flattest(corner);
            if (stuck || IsEar(corner)) {
                Clip(corner);
                corner = _corners[corner].next;
                misses = 0;
            } else {
                ++misses;
            }
            corner = _corners[corner].next;
        }
        return std::move(_result);
    }

private:
    struct Corner {
        Vec2 position;
        int point;
        int previous;
        int next;
        bool onBridge = false;
    };

    Vec2 At(int corner) const { return _corners[corner].position; }
    Vec2 Before(int corner) const { return At(_corners[corner].previous); }
    Vec2 After(int corner) const { return At(_corners[corner].next); }
    double TurnAt(int corner) const { return Turn(Before(corner), At(corner), After(corner)); }
    // A bridge makes the loop touch itself, so its corners count even where they are convex.
    bool MayBlock(int corner) const { return _corners[corner].onBridge || TurnAt(corner) <= 0; }

    void Link(int from, int to) {
        _corners[from].next = to;
        _corners[to].previous = from;
    }

    /// Returns the ring's rightmost corner.
    int AddRing(const Ring& ring) {
        const int first = static_cast<int>(_corners.size());
        const int count = static_cast<int>(ring.size());
        _result.points.insert(_result.points.end(), ring.begin(), ring.end());
        _corners.reserve(_result.points.size());
        // The neighbours are wrong at both ends until the ring is closed below. For four corners
        // starting at 4, corner 4 points back to 3 and corner 7 on to 8, until `Link(7, 4)`.
        for (int i = 0; i < count; ++i)
            _corners.push_back({ring[i], first + i, first + i - 1, first + i + 1});
        Link(first + count - 1, first);
        return first + static_cast<int>(std::ranges::max_element(ring, {}, &Vec2::x) - ring.begin());
    }

    /// Whether the way from the corner to the point starts into the inside.
    bool OpensTowards(int corner, Vec2 point) const {
        // At a convex corner the inside is the wedge to the left of both edges. At a reflex one it
        // is everything to the left of either.
        const bool leftOfIncoming = Turn(Before(corner), At(corner), point) > 0;
        const bool leftOfOutgoing = Turn(At(corner), After(corner), point) > 0;
        return TurnAt(corner) > 0 ? leftOfIncoming && leftOfOutgoing : leftOfIncoming || leftOfOutgoing;
    }

    // Edges that end where the bridge ends are bound to touch it and are skipped. They are told by
    // position, not by index, since earlier bridges have left several corners in one place.
    bool IsClear(Vec2 from, Vec2 to) const {
        return std::ranges::none_of(_corners, [&](const Corner& corner) {
            const Vec2 a = corner.position;
            const Vec2 b = At(corner.next);
            return a != from && a != to && b != from && b != to && SegmentsMeet(from, to, a, b);
        });
    }

    // Joins the hole to the nearest corner of the loop that it can reach in a straight line
    // through the inside. Corner 0 serves if none qualifies.
    void Bridge(int hole) {
        int target = 0;
        float nearest = std::numeric_limits<float>::infinity();
        int corner = 0;
        do {
            const float distance = glm::distance(At(corner), At(hole));
            if (distance < nearest && OpensTowards(corner, At(hole)) && OpensTowards(hole, At(corner)) &&
                IsClear(At(hole), At(corner))) {
                nearest = distance;
                target = corner;
            }
            corner = _corners[corner].next;
        } while (corner != 0);

        _corners[hole].onBridge = _corners[target].onBridge = true;
        // The loop now runs target, hole, round the hole, `holeAgain`, `targetAgain`, and on to
        // the target's old successor. `Link(target, hole)` must come last, since it overwrites the
        // two neighbours that the links before it still read. The copies are made after `onBridge`
        // is set, so they carry it too.
        const int holeAgain = static_cast<int>(_corners.size());
        const int targetAgain = holeAgain + 1;
        _corners.push_back(_corners[hole]);
        _corners.push_back(_corners[target]);
        Link(_corners[hole].previous, holeAgain);
        Link(holeAgain, targetAgain);
        Link(targetAgain, _corners[target].next);
        Link(target, hole);
        _remaining += 2;
    }

    // A straight corner is no ear, and a blocker on the very edge of the triangle spoils it as
    // well. Blockers at the position of one of its three corners do not count, as these may be the
    // twins a bridge has made.
    bool IsEar(int corner) const {
        const Vec2 a = Before(corner);
        const Vec2 b = At(corner);
        const Vec2 c = After(corner);
        return Turn(a, b, c) > 0 && std::ranges::none_of(_blockers, [&](int blocker) {
                   const Vec2 p = At(blocker);
                   return Turn(c, a, p) >= 0 && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && p != a &&
                          p != b && p != c;
               });
    }

    /// The corner whose loss matters least, for when rounding has left no proper ear.
    int Flattest(int start) const {
        int flattest = start;
        for (int corner = _corners[start].next; corner != start; corner = _corners[corner].next) {
            if (std::abs(TurnAt(corner)) < std::abs(TurnAt(flattest))) flattest = corner;
        }
        return flattest;
    }

    void Clip(int corner) {
        const int previous = _corners[corner].previous;
        const int next = _corners[corner].next;
        // A reflex or straight corner, cut only when stuck, goes without leaving a triangle.
        if (TurnAt(corner) > 0) {
            _result.triangles.push_back(
                {_corners[previous].point, _corners[corner].point, _corners[next].point});
        }
        Link(previous, next);
        --_remaining;
        // Cutting an ear narrows the angles of both neighbours, so either may stop being a
        // blocker. This has to follow `Link`, because `MayBlock` measures the new angles.
        std::erase_if(_blockers, [&](int blocker) {
            return blocker == corner || ((blocker == previous || blocker == next) && !MayBlock(blocker));
        });
    }

    Triangulation _result;
    std::vector<Corner> _corners;
    /// The only corners that can lie inside a would-be ear.
    std::vector<int> _blockers;
    int _remaining = 0;
};

}  // namespace

// An outline of fewer than three points gives no points either, not even those of the holes.
Triangulation Triangulate(const Polygon& polygon) {
    return polygon.outline.size() < 3 ? Triangulation() : EarClipper(polygon).Run();
}
