#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/core/math.h"

/// An order among places, in which only equal ones tie.
inline bool IsBefore(const Vec3& a, const Vec3& b) {
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
}

/// Fills the flat opening that a cut leaves in a mesh, given the edges around it in any order.
class CutFace {
public:
    explicit CutFace(Vec3 normal);

    /// Edges run anticlockwise about the normal, and around holes clockwise. Opposite ones cancel.
    void AddEdge(Vec3 from, Vec3 to);
    /// Three corners a triangle, facing along the normal. They meet every edge exactly. Uses the edges up.
    std::vector<Vec3> Fill();

private:
    using Loop = std::vector<int>;

    int IndexOf(Vec3 place);
    void Link(int from, int to);
    std::vector<Loop> TakeLoops();
    /// Fills in and drops the points that lie in line, whose rounding errors could make the loop cross
    /// itself.
    Loop ClipFlatCorners(Loop loop);
    std::vector<Vec2> Flattened(const Loop& loop) const;
    void FillRegion(const Loop& outline, const std::vector<Loop>& holes);
    void AddTriangle(int a, int b, int c);

    Vec3 _right;
    Vec3 _up;
    std::vector<Vec3> _places;
    std::map<Vec3, int, decltype(&IsBefore)> _indexes{&IsBefore};
    /// The edges that no triangle has met yet.
    std::multimap<int, int> _open;
    std::vector<Vec3> _corners;
};
