// Smooth edges without multisampling, which software GL cannot afford: an outline gets a fringe that
// fades out over one pixel.

#include <numeric>
#include <tuple>

#include "engine/render/draw_list.h"

namespace {

/// In widths of the picture.
constexpr float ShadowBlur = 0.006f;
/// Keeps the fringe at a sharp corner within twice its width.
constexpr float MinMiterSquared = 0.25f;
/// Lifts the fringe of a crease off the face that it lies over, in normalised depth.
constexpr float FringeLift = 1e-4f;

/// For each vertex, one that stands for all those in its place.
std::vector<std::uint32_t> Weld(std::span<const Vec3> positions) {
    std::vector<std::uint32_t> order(positions.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](std::uint32_t i) {
        return std::tuple(positions[i].x, positions[i].y, positions[i].z);
    });
    std::vector<std::uint32_t> welded(positions.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const bool repeats = i > 0 && positions[order[i]] == positions[order[i - 1]];
        welded[order[i]] = repeats ? welded[order[i - 1]] : order[i];
    }
    return welded;
}

/// The edge's two triangles continue each other in one plane, so no view makes it an outline.
bool IsFlat(const MeshEdge& edge, std::span<const Vec3> positions) {
    const Vec3 from = positions[edge.from];
    const Vec3 along = positions[edge.to] - from;
    const Vec3 one = glm::cross(along, positions[edge.opposite] - from);
    const Vec3 other = glm::cross(positions[edge.otherOpposite] - from, along);
    return glm::dot(one, other) >= 0.9999f * glm::length(one) * glm::length(other);
}

/// A stretch of fringe: the vertices whose colour it fades out, and the unit vector that leads away.
struct Fringe {
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    Vec2 outward{0};
};

/// An edge needs a fringe where it is open, where a solid turns out of sight, and at a crease in view.
std::optional<Fringe> FringeOf(const MeshEdge& edge, std::span<const Vec2> pixels, bool withCreases) {
    const Vec2 along = pixels[edge.to] - pixels[edge.from];
    const Vec2 left = Normalized(Vec2(-along.y, along.x));
    const auto leftOfEdge = [&](std::uint32_t corner) {
        return glm::dot(left, pixels[corner] - pixels[edge.from]);
    };
    const float own = leftOfEdge(edge.opposite);
    if (edge.otherOpposite == MeshEdge::Open) {
        return own == 0 ? std::nullopt : std::optional(Fringe{edge.from, edge.to, own > 0 ? -left : left});
    }
    // A triangle that shows its outside runs clockwise. One that is seen edge-on counts as turned away.
    constexpr float EdgeOn = 0.01f;
    const bool ownShows = own < -EdgeOn;
    const bool otherShows = leftOfEdge(edge.otherOpposite) > EdgeOn;
    const bool crease = withCreases && (edge.from != edge.otherFrom || edge.to != edge.otherTo);
    if (ownShows && (!otherShows || crease)) return Fringe{edge.from, edge.to, left};
    if (otherShows && !ownShows) return Fringe{edge.otherFrom, edge.otherTo, -left};
    return std::nullopt;
}

}  // namespace

std::vector<MeshEdge> FindOutlineEdges(std::span<const Vec3> positions,
                                       std::span<const std::uint32_t> indices) {
    const std::vector<std::uint32_t> welded = Weld(positions);
    const auto ends = [&](const MeshEdge& edge) { return std::minmax(welded[edge.from], welded[edge.to]); };
    std::vector<MeshEdge> sides;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (welded[a] == welded[b] || welded[b] == welded[c] || welded[c] == welded[a]) continue;
        sides.insert(sides.end(), {{a, b, c}, {b, c, a}, {c, a, b}});
    }
    std::ranges::stable_sort(sides, {}, ends);

    std::vector<MeshEdge> edges;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        MeshEdge edge = sides[i];
        if (i + 1 < sides.size() && ends(sides[i + 1]) == ends(edge)) {
            const MeshEdge& other = sides[++i];
            edge.otherOpposite = other.opposite;
            edge.otherFrom = other.to;
            edge.otherTo = other.from;
        }
        if (edge.otherOpposite == MeshEdge::Open || !IsFlat(edge, positions)) edges.push_back(edge);
    }
    return edges;
}

void DrawList::Feather(Item& item, std::span<const MeshEdge> edges) {
    struct Rim {
        std::uint32_t inner = 0;
        Vec2 outward{0};
        float edges = 0;
    };
    static std::vector<Rim> rims;
    static std::vector<std::uint32_t> outerOf;
    rims.clear();
    outerOf.assign(item.pointCount, 0);

    for (const MeshEdge& edge : edges) {
        const std::optional<Fringe> fringe = FringeOf(edge, _pixels, item.material.lit);
        if (!fringe) continue;
        const auto [from, to, outward] = *fringe;
        for (const std::uint32_t end : {from, to}) {
            if (outerOf[end] == 0) {
                outerOf[end] = item.pointCount + static_cast<std::uint32_t>(rims.size());
                rims.push_back({end});
            }
            Rim& rim = rims[outerOf[end] - item.pointCount];
            rim.outward += outward;
            ++rim.edges;
        }
        _indices.insert(_indices.end(), {from, to, outerOf[to], from, outerOf[to], outerOf[from]});
        item.indexCount += 6;
    }

    const Vec2 width = (_shadow ? ShadowBlur * _targetPixels.x : 1.0f) * 2.0f / _targetPixels;
    for (const Rim& rim : rims) {
        const Vec2 mean = rim.outward / rim.edges;
        const Vec2 miter = mean / std::max(glm::dot(mean, mean), MinMiterSquared);
        Point outer = _points[item.firstPoint + rim.inner];
        outer.position += Vec4(miter * width, item.material.lit ? -FringeLift : 0, 0) * outer.position.w;
        outer.color = {};
        _points.push_back(outer);
    }
    item.pointCount += static_cast<std::uint32_t>(rims.size());
}
