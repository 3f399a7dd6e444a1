/*
 * Triangulates the flat opening described by a set of directed edges. Places become indexes, and
 * one shared set of open edges keeps the account: the surrounding edges go in, and each triangle
 * cancels those it meets and opens those that still need a neighbour. `Fill` joins the edges into
 * loops, sorts these into outlines and holes, and fills each outline together with its holes. What
 * is still open afterwards shows where rounding left a gap, and is closed by a second pass over
 * the loops.
 */
#include "engine/slicing/cut_face.h"

#include "engine/physics/triangulation.h"

namespace {

/// A point that strays less than about this from the line between its neighbours is no corner.
constexpr float Straightness = 2e-5f;

/// A hole may touch its outline; drawn in by a hair, it lies clear of it.
Ring DrawnIn(const Ring& hole) {
    constexpr float Hair = 1e-4f;
    Ring smaller;
    for (std::size_t i = 0; i < hole.size(); ++i) {
        // The sum of both edge directions gives the way through the corner, and the offset goes to
        // its right, which is the inside of a clockwise hole. A corner entered along (0, 1) and
        // left along (1, 0) moves along (0.7, -0.7).
        const Vec2 way = Normalized(Normalized(hole[i] - hole[(i + hole.size() - 1) % hole.size()]) +
                                    Normalized(hole[(i + 1) % hole.size()] - hole[i]));
        smaller.push_back(hole[i] + Vec2(way.y, -way.x) * Hair);
    }
    return smaller;
}

}  // namespace

CutFace::CutFace(Vec3 normal)
    : _right(Normalized(glm::cross(std::abs(normal.y) < 0.5f ? Vec3(0, 1, 0) : Vec3(1, 0, 0), normal))),
      _up(glm::cross(normal, _right)) {}

void CutFace::AddEdge(Vec3 from, Vec3 to) {
    const int start = IndexOf(from);
    Link(start, IndexOf(to));
}

int CutFace::IndexOf(Vec3 place) {
    // Only places with equal coordinates share an index, so edges connect only if their ends match
    // exactly.
    const auto [entry, isNew] = _indexes.try_emplace(place, static_cast<int>(_places.size()));
    if (isNew) _places.push_back(place);
    return entry->second;
}

void CutFace::Link(int from, int to) {
    if (from == to) return;
    // Looks for the same edge run the other way: with 3 to 5 open, linking 5 to 3 removes it and
    // adds nothing.
    const auto [first, last] = _open.equal_range(to);
    const auto opposite = std::find_if(first, last, [from](const auto& edge) { return edge.second == from; });
    if (opposite == last) {
        _open.emplace(from, to);
    } else {
        _open.erase(opposite);
    }
}

std::vector<Vec3> CutFace::Fill() {
    std::vector<Loop> outlines;
    std::vector<Loop> holes;
    for (const Loop& loop : TakeLoops()) {
        // `TakeLoops` has used the edges up; they are opened again so that the triangles can
        // cancel them.
        for (std::size_t i = 0; i < loop.size(); ++i) Link(loop[i], loop[(i + 1) % loop.size()]);
        const Loop corners = ClipFlatCorners(loop);
        // Anticlockwise loops have a positive area and are outlines; clockwise ones are holes.
        if (corners.size() >= 3) (SignedArea(Flattened(corners)) > 0 ? outlines : holes).push_back(corners);
    }

    // From small to large, so that a hole goes to the innermost outline around it.
    std::ranges::stable_sort(outlines, {}, [this](const Loop& loop) { return SignedArea(Flattened(loop)); });
    for (const Loop& outline : outlines) {
        const Ring ring = Flattened(outline);
        // Holes that do not belong here move to the front, and `own` is the rest. With outlines of
        // area 1 and 9 around the same centre and a hole of area 4 between them, the size test
        // keeps the hole from the inner outline, and it goes to the outer one.
        const auto own = std::ranges::stable_partition(holes, [&](const Loop& hole) {
            const Ring inner = DrawnIn(Flattened(hole));
            return -SignedArea(inner) >= SignedArea(ring) || !Encloses(ring, inner.front());
        });
        FillRegion(outline, {own.begin(), own.end()});
        holes.erase(own.begin(), own.end());
    }

    // Whatever rounding has left open is closed all the same.
    for (const Loop& loop : TakeLoops()) {
        for (std::size_t i = 2; i < loop.size(); ++i) AddTriangle(loop[0], loop[i - 1], loop[i]);
    }
    return std::move(_corners);
}

std::vector<CutFace::Loop> CutFace::TakeLoops() {
    std::vector<Loop> loops;
    while (!_open.empty()) {
        Loop path{_open.begin()->first};
        for (auto edge = _open.begin(); edge != _open.end(); edge = _open.find(path.back())) {
            const int next = edge->second;
            _open.erase(edge);
            // A loop closes wherever the path meets itself, so none passes a point twice.
            const auto met = std::ranges::find(path, next);
            // If the path is 1, 2, 3, 4 and the next point is 2, the loop 2, 3, 4 is split off and
            // the path goes on from 1, 2.
            if (met != path.end()) loops.emplace_back(met, path.end());
            path.erase(met, path.end());
            path.push_back(next);
        }
        // The opening in a mesh that was not closed.
        if (path.size() >= 3) loops.push_back(std::move(path));
    }
    return loops;
}

CutFace::Loop CutFace::ClipFlatCorners(Loop loop) {
    for (std::size_t i = 0, keptInARow = 0; loop.size() >= 3 && keptInARow < loop.size(); i %= loop.size()) {
        const int previous = loop[(i + loop.size() - 1) % loop.size()];
        const int next = loop[(i + 1) % loop.size()];
        const Vec3 back = _places[previous] - _places[loop[i]];
        const Vec3 ahead = _places[next] - _places[loop[i]];
        // The cross product is how far the point strays times the distance between its neighbours.
        // With neighbours 1 away on either side, a stray of 1e-5 gives 2e-5, below the limit of
        // 4e-5, so the point is clipped.
        if (glm::length(glm::cross(back, ahead)) > Straightness * (glm::length(back) + glm::length(ahead))) {
            ++keptInARow;
            ++i;
        } else {
            AddTriangle(previous, loop[i], next);
            loop.erase(loop.begin() + static_cast<std::ptrdiff_t>(i));
            // Clipping changes the angles at both neighbours, so a whole round without a clip is
            // needed again before the loop may end.
            keptInARow = 0;
        }
    }
    return loop;
}

std::vector<Vec2> CutFace::Flattened(const Loop& loop) const {
    Ring ring;
    for (const int index : loop)
        ring.emplace_back(glm::dot(_places[index], _right), glm::dot(_places[index], _up));
    return ring;
}

void CutFace::FillRegion(const Loop& outline, const std::vector<Loop>& holes) {
    Polygon polygon{Flattened(outline)};
    Loop indexes = outline;
    for (const Loop& hole : holes) {
        polygon.holes.push_back(DrawnIn(Flattened(hole)));
        // Must follow the order of the polygon's corners, outline first and then hole by hole,
        // because the triangles refer to them by number. The drawn-in corners serve the
        // triangulation only; the triangles use the true places.
        indexes.insert(indexes.end(), hole.begin(), hole.end());
    }
    for (const auto& [a, b, c] : Triangulate(polygon).triangles)
        AddTriangle(indexes[a], indexes[b], indexes[c]);
}

void CutFace::AddTriangle(int a, int b, int c) {
    _corners.insert(_corners.end(), {_places[a], _places[b], _places[c]});
    // Links each side backwards. That cancels a surrounding edge that runs along with the
    // triangle, or the edge a neighbouring triangle left open; otherwise the side stays open for a
    // neighbour.
    Link(b, a);
    Link(c, b);
    Link(a, c);
}
