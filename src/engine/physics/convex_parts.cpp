#include <map>
#include <utility>

#include "engine/physics/triangulation.h"

// Thin parts can pass through each other in one step and lock two bodies together. So the triangles are
// first flipped until they are as plump as they can be, then joined wherever the result stays convex, and
// a part with too many corners is shared out like a cake, never peeled.

namespace {

constexpr int None = -1;
constexpr int MostFlipRounds = 32;
/// A corner that turns right by less than this, as rounding leaves along a cut, counts as straight.
constexpr double StraightTolerance = 1e-6;
constexpr double FlipTolerance = 1e-4;

class FaceGraph {
public:
    explicit FaceGraph(const Triangulation& triangulation) {
        std::map<std::pair<int, int>, int> edgeBetween;
        for (const auto& triangle : triangulation.triangles) {
            const int first = static_cast<int>(_edges.size());
            for (int i = 0; i < 3; ++i) {
                const int from = triangle[i];
                const int to = triangle[(i + 1) % 3];
                _edges.push_back({triangulation.points[from], first + (i + 2) % 3, first + (i + 1) % 3});
                const auto twin = edgeBetween.extract({to, from});
                if (twin) {
                    _edges.back().twin = twin.mapped();
                    _diagonals.push_back(first + i);
                } else {
                    edgeBetween[{from, to}] = first + i;
                }
            }
        }
    }

    void FlipThinTriangles() {
        bool flipped = true;
        for (int round = 0; flipped && round < MostFlipRounds; ++round) {
            flipped = false;
            for (const int diagonal : _diagonals) {
                if (!ShouldFlip(diagonal)) continue;
                Flip(diagonal);
                flipped = true;
            }
        }
    }

    void JoinConvexFaces() {
        std::ranges::stable_sort(_diagonals, std::greater(),
                                 [&](int edge) { return glm::distance(From(edge), To(edge)); });
        for (const int edge : _diagonals) {
            const int twin = _edges[edge].twin;
            if (!StaysConvex(edge, twin) || !StaysConvex(twin, edge)) continue;
            Link(_edges[edge].previous, _edges[twin].next);
            Link(_edges[twin].previous, _edges[edge].next);
            _edges[edge].spent = _edges[twin].spent = true;
        }
    }

    std::vector<Ring> TakeFaces() {
        std::vector<Ring> faces;
        for (int first = 0; first < std::ssize(_edges); ++first) {
            if (_edges[first].spent) continue;
            Ring& face = faces.emplace_back();
            for (int edge = first; !std::exchange(_edges[edge].spent, true); edge = _edges[edge].next) {
                face.push_back(From(edge));
            }
        }
        return faces;
    }

private:
    /// One side of an edge, with its face on the left.
    struct Edge {
        Vec2 from;
        int previous;
        int next;
        /// Set on the side that is listed as a diagonal.
        int twin = None;
        bool spent = false;
    };

    Vec2 From(int edge) const { return _edges[edge].from; }
    Vec2 To(int edge) const { return From(_edges[edge].next); }
    Vec2 Apex(int edge) const { return From(_edges[edge].previous); }

    void Link(int from, int to) {
        _edges[from].next = to;
        _edges[to].previous = from;
    }

    /// The Delaunay test: the two angles that face the edge add up to more than a half turn.
    bool ShouldFlip(int edge) const {
        const Vec2 a = From(edge);
        const Vec2 b = To(edge);
        const Vec2 left = Apex(edge);
        const Vec2 right = Apex(_edges[edge].twin);
        if (Turn(left, a, right) <= 0 || Turn(right, b, left) <= 0) return false;
        const auto cotangent = [&](Vec2 apex) {
            return glm::dot(a - apex, b - apex) / std::abs(Turn(a, b, apex));
        };
        return cotangent(left) + cotangent(right) < -FlipTolerance;
    }

    void Flip(int edge) {
        const int twin = _edges[edge].twin;
        const Edge left = _edges[edge];
        const Edge right = _edges[twin];
        _edges[edge].from = From(right.previous);
        _edges[twin].from = From(left.previous);
        for (const auto [a, b, c] :
             {std::array{edge, left.previous, right.next}, std::array{twin, right.previous, left.next}}) {
            Link(a, b);
            Link(b, c);
            Link(c, a);
        }
    }

    /// At the start of the edge, once it is gone.
    bool StaysConvex(int edge, int twin) const {
        const Vec2 before = From(_edges[edge].previous);
        const Vec2 after = To(_edges[twin].next);
        const double turn = Turn(before, From(edge), after);
        const double onward = glm::dot(From(edge) - before, after - From(edge));
        return turn > 0 || turn > -StraightTolerance * onward;
    }

    std::vector<Edge> _edges;
    std::vector<int> _diagonals;
};

void AddWedges(const Ring& face, std::size_t maxCorners, std::vector<Ring>& parts) {
    const Vec2 center = Polygon{face}.Centroid();
    for (std::size_t i = 0; i < face.size();) {
        Ring wedge{center, face[i]};
        do {
            wedge.push_back(face[++i % face.size()]);
        } while (i < face.size() && wedge.size() < maxCorners &&
                 Turn(center, wedge[1], face[(i + 1) % face.size()]) > 0);
        parts.push_back(std::move(wedge));
    }
}

}  // namespace

std::vector<Ring> ConvexParts(const Triangulation& triangulation, int maxCorners) {
    FaceGraph graph(triangulation);
    graph.FlipThinTriangles();
    graph.JoinConvexFaces();

    std::vector<Ring> parts;
    for (Ring& face : graph.TakeFaces()) {
        if (std::ssize(face) <= maxCorners) {
            parts.push_back(std::move(face));
        } else {
            AddWedges(face, static_cast<std::size_t>(maxCorners), parts);
        }
    }
    return parts;
}
