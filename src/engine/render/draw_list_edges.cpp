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

/// The unit vector that leads out of the shape across this edge; zero when the edge is no outline.
Vec2 Outward(const MeshEdge& edge, std::span<const Vec2> pixels) {
    const Vec2 along = pixels[edge.to] - pixels[edge.from];
    const auto sideOf = [&](std::uint32_t corner) {
        return Cross(along, pixels[corner] - pixels[edge.from]);
    };
    float side = sideOf(edge.opposite);
    if (edge.otherOpposite != MeshEdge::Open) {
        // A face seen edge-on, within rounding, takes its neighbour's side.
        constexpr float Rounding = 1e-3f;
        const float other = sideOf(edge.otherOpposite);
        if (side * other < -Rounding * std::max(side * side, other * other)) return Vec2(0);
        side += other;
    }
    if (side == 0) return Vec2(0);
    return Normalized(side > 0 ? Vec2(along.y, -along.x) : Vec2(-along.y, along.x));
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
        if (i + 1 < sides.size() && ends(sides[i + 1]) == ends(edge))
            edge.otherOpposite = sides[++i].opposite;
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
        const Vec2 outward = Outward(edge, _pixels);
        if (outward == Vec2(0)) continue;
        for (const std::uint32_t end : {edge.from, edge.to}) {
            if (outerOf[end] == 0) {
                outerOf[end] = item.pointCount + static_cast<std::uint32_t>(rims.size());
                rims.push_back({end});
            }
            Rim& rim = rims[outerOf[end] - item.pointCount];
            rim.outward += outward;
            ++rim.edges;
        }
        _indices.insert(_indices.end(), {edge.from, edge.to, outerOf[edge.to], edge.from, outerOf[edge.to],
                                         outerOf[edge.from]});
        item.indexCount += 6;
    }

    const Vec2 width = (_shadow ? ShadowBlur * _targetPixels.x : 1.0f) * 2.0f / _targetPixels;
    for (const Rim& rim : rims) {
        const Vec2 mean = rim.outward / rim.edges;
        const Vec2 miter = mean / std::max(glm::dot(mean, mean), MinMiterSquared);
        Point outer = _points[item.firstPoint + rim.inner];
        outer.position += Vec4(miter * width * outer.position.w, 0, 0);
        outer.color = {};
        _points.push_back(outer);
    }
    item.pointCount += static_cast<std::uint32_t>(rims.size());
    item.solid &= rims.empty();
}
