#include "engine/slicing/chords.h"

namespace {

using Point = glm::dvec2;

/// How far a path keeps from corners, and its points from edges: well above the rounding of a float.
constexpr double Clearance = 1e-4;
constexpr double ShiftStep = 3 * Clearance;
constexpr int MostShifts = 12;
/// The golden angle, so that no two shifts go the same way.
constexpr float ShiftTurn = 137.5f;
constexpr float FarthestCoordinate = 1e7f;
/// Below the clearance, so that no short cut between stretches that touch can pass a corner.
constexpr float TouchingDistance = 1e-5f;

struct Crossing {
    /// The number of the path's segment plus how far along it the crossing lies.
    double alongPath;
    BoundaryPoint place;
    Vec2 point;
    bool entering;
};

/// Collects where a path crosses a boundary.
class CrossingFinder {
public:
    /// Nothing when the path comes too close to a corner, or has a point on an edge.
    static std::optional<std::vector<Crossing>> Find(const Polygon& polygon, const std::vector<Point>& path) {
        CrossingFinder finder;
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            finder.BeginSegment(i, path[i], path[i + 1]);
            int number = 0;
            polygon.ForEachRing([&](const Ring& ring) { finder.Cross(ring, number++); });
        }
        if (finder._tooClose) return {};
        std::ranges::stable_sort(finder._crossings, {}, &Crossing::alongPath);
        return std::move(finder._crossings);
    }

private:
    void BeginSegment(std::size_t number, Point from, Point to) {
        _segment = static_cast<double>(number);
        _from = from;
        _length = glm::distance(from, to);
        _direction = (to - from) / _length;
    }

    /// x runs along the segment, and y to its left.
    Point InSegmentSpace(Point point) const {
        const Point offset = point - _from;
        return {glm::dot(offset, _direction), _direction.x * offset.y - _direction.y * offset.x};
    }

    bool IsBeside(Point point) const { return point.x > -Clearance && point.x < _length + Clearance; }

    void Cross(const Ring& ring, int number) {
        Point a = InSegmentSpace(ring.back());
        for (std::size_t i = 0, edge = ring.size() - 1; i < ring.size(); edge = i++) {
            const Point b = InSegmentSpace(ring[i]);
            _tooClose |= std::abs(b.y) < Clearance && IsBeside(b);
            if ((a.y > 0) != (b.y > 0)) {
                const double share = a.y / (a.y - b.y);
                const Point hit = a + (b - a) * share;
                if (IsBeside(hit)) {
                    _tooClose |= hit.x < Clearance || hit.x > _length - Clearance;
                    const Point onEdge = Point(ring[edge]) + (Point(ring[i]) - Point(ring[edge])) * share;
                    _crossings.push_back(
                        {_segment + hit.x / _length, {number, edge + share}, onEdge, a.y > 0});
                }
            }
            a = b;
        }
    }

    double _segment = 0;
    Point _from;
    Point _direction;
    double _length = 0;
    std::vector<Crossing> _crossings;
    bool _tooClose = false;
};

/// Whether the way runs back over itself at the tip.
bool IsHairpin(Vec2 before, Vec2 tip, Vec2 after) {
    return glm::distance(after, NearestOnSegment(before, tip, after)) < TouchingDistance ||
           glm::distance(before, NearestOnSegment(tip, after, before)) < TouchingDistance;
}

/// Continues a chord to the point, taking a short cut wherever it would meet itself.
void Extend(std::vector<Vec2>& points, Vec2 to) {
    for (std::size_t i = 0; i + 2 < points.size(); ++i) {
        if (const auto meeting =
                SegmentsMeet(points[i], points[i + 1], points.back(), to, TouchingDistance)) {
            points.resize(i + 1);
            if (*meeting != points.back()) points.push_back(*meeting);
        }
    }
    while (points.size() > 1 && IsHairpin(points[points.size() - 2], points.back(), to)) points.pop_back();
    points.push_back(to);
}

bool Meet(const Chord& a, const Chord& b) {
    for (std::size_t i = 1; i < a.points.size(); ++i) {
        for (std::size_t j = 1; j < b.points.size(); ++j) {
            if (SegmentsMeet(a.points[i - 1], a.points[i], b.points[j - 1], b.points[j], TouchingDistance))
                return true;
        }
    }
    return false;
}

std::vector<Chord> PairUp(const std::vector<Crossing>& crossings, const std::vector<Point>& path) {
    std::vector<Chord> chords;
    for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
        const Crossing& entry = crossings[i];
        const Crossing& exit = crossings[i + 1];
        if (!entry.entering || exit.entering || glm::distance(entry.point, exit.point) < Clearance) continue;
        Chord chord{entry.place, exit.place, {entry.point}};
        for (auto bend = static_cast<std::size_t>(entry.alongPath) + 1; bend < exit.alongPath; ++bend) {
            Extend(chord.points, path[bend]);
        }
        Extend(chord.points, exit.point);
        if (std::ranges::none_of(chords, [&](const Chord& earlier) { return Meet(earlier, chord); })) {
            chords.push_back(std::move(chord));
        }
    }
    return chords;
}

}  // namespace

std::vector<Chord> FindChords(const Polygon& polygon, std::span<const Vec2> path) {
    const auto isUsable = [](Vec2 point) {
        return std::abs(point.x) + std::abs(point.y) < FarthestCoordinate;
    };
    if (polygon.outline.size() < 3 || !std::ranges::all_of(path, isUsable)) return {};

    for (int attempt = 0; attempt <= MostShifts; ++attempt) {
        const Point shift = Point(DirectionOf(ShiftTurn * attempt)) * (ShiftStep * attempt);
        std::vector<Point> shifted;
        for (const Vec2& point : path) {
            const Point next = Point(point) + shift;
            if (shifted.empty() || glm::distance(shifted.back(), next) > Clearance) shifted.push_back(next);
        }
        if (const auto crossings = CrossingFinder::Find(polygon, shifted)) return PairUp(*crossings, shifted);
    }
    return {};
}
