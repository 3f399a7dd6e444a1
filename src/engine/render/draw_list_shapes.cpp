/*
 * Turns rectangles, bordered sprites and ribbons into vertices and triangle indices in local units
 * and adds them to the list. Rectangles and bordered sprites share two lattices that are built
 * once, and their outline is feathered only when they are tilted or drawn as a shadow. A ribbon
 * loses its repeated points, may gain caps, is widened to both sides and brings its own outline
 * edges, so that none need to be searched for.
 */
#include "engine/render/draw_list.h"

namespace {

/// The triangles and outline of a square lattice of vertices, listed row by row.
struct Grid {
    explicit Grid(std::uint32_t side) {
        std::vector<Vec3> positions;
        for (std::uint32_t i = 0; i < side * side; ++i) {
            const std::uint32_t x = i % side, y = i / side;
            positions.emplace_back(x, y, 0);
            if (x + 1 == side || y + 1 == side) continue;
            indices.insert(indices.end(), {i, i + 1, i + side + 1, i, i + side + 1, i + side});
        }
        // Neighbouring cells lie in one plane, so only the rim is left: 4 edges for a side of 2,
        // 12 for a side of 4.
        edges = FindOutlineEdges(positions, indices);
    }

    std::vector<std::uint32_t> indices;
    std::vector<MeshEdge> edges;
};

/// The factor that makes two borders fit a length.
float Fit(float length, float borders) {
    // Without borders the result is infinite and drops out of the minimum in AddSliced.
    return borders > 0 ? std::abs(length) / borders : INFINITY;
}

/// Half the ribbon's width as a vector across it, mitred where it bends.
Vec2 Across(Vec2 before, Vec2 point, Vec2 after, float width) {
    constexpr float MinMiter = 0.6f;
    const Vec2 in = Normalized(point - before);
    const Vec2 out = Normalized(after - point);
    // At an open end one of the two directions is zero and the other decides. Where the ribbon
    // doubles back they cancel out, and the incoming one is kept.
    const Vec2 heading = Normalized(in + out) == Vec2(0) ? in : Normalized(in + out);
    // Dividing by the cosine of half the bend keeps the band evenly wide: a right angle gives
    // 0.71, so each side lies 0.71 widths out. The floor limits sharper bends to 0.83 widths.
    const float miter = std::max({glm::dot(heading, in), glm::dot(heading, out), MinMiter});
    return Vec2(-heading.y, heading.x) * (width / 2 / miter);
}

/// Ends the ribbon with points that narrow along a half circle.
void AddCap(std::vector<RibbonPoint>& points) {
    constexpr int Steps = 5;
    const RibbonPoint end = points.back();
    const Vec3 heading = Normalized(end.position - points[points.size() - 2].position);
    for (int step = 1; step <= Steps; ++step) {
        // The angle grows by 17 degrees a step. Its sine moves the point forward and its cosine
        // narrows it; stopping at 85 leaves the last point 0.09 of the width.
        const Vec2 turn = DirectionOf(85.0f * static_cast<float>(step) / Steps);
        points.push_back(
            {end.position + heading * (turn.y * end.width / 2), end.width * turn.x, end.color, end.u});
    }
}

std::vector<RibbonPoint> Spine(std::span<const RibbonPoint> points, bool roundCaps) {
    std::vector<RibbonPoint> spine;
    for (const RibbonPoint& point : points) {
        const bool moves =
            spine.empty() || Normalized(Vec2(point.position - spine.back().position)) != Vec2(0);
        if (moves) spine.push_back(point);
    }
    // AddCap works on the back, so the points are reversed after each cap, and the second reversal
    // restores their order.
    for (int end = 0; roundCaps && spine.size() >= 2 && end < 2; ++end) {
        AddCap(spine);
        std::ranges::reverse(spine);
    }
    return spine;
}

}  // namespace

DrawList::Item* DrawList::AddGrid(const Material& material, std::span<const Vertex> vertices, int side) {
    static const Grid quad(2);
    static const Grid sliced(4);
    const Grid& grid = side == 2 ? quad : sliced;
    Item* item = AddItem(material, vertices, grid.indices);
    // Must directly follow AddItem, as Feather reads the pixels of the newest item.
    if (item && (_shadow || !IsUpright())) Feather(*item, grid.edges);
    return item;
}

void DrawList::AddQuad(const Material& material, const Rect& area, const Rect& uv) {
    const Vertex corners[] = {{{area.min, 0}, uv.min},
                              {{area.max.x, area.min.y, 0}, {uv.max.x, uv.min.y}},
                              {{area.min.x, area.max.y, 0}, {uv.min.x, uv.max.y}},
                              {{area.max, 0}, uv.max}};
    AddGrid(material, corners, 2);
}

void DrawList::AddSliced(const Material& material, const Rect& area, float borderScale) {
    const SpriteBorder border = material.sprite.Border();
    if (border == SpriteBorder()) return AddQuad(material, area);
    const Vec2 low{border.left, border.bottom};
    const Vec2 high{border.right, border.top};
    // One scale for both axes keeps the corners in proportion. Borders of 40 and 40 in a width of
    // 60 give 0.75, which leaves the middle column no width.
    const float scale =
        std::min({borderScale, Fit(area.Width(), low.x + high.x), Fit(area.Height(), low.y + high.y)});
    const Vec2 size = material.sprite.Size();
    const Vec2 stops[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
    const Vec2 uvStops[] = {Vec2(0), low / size, 1.0f - high / size, Vec2(1)};

    std::array<Vertex, 16> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const std::size_t x = i % 4, y = i / 4;
        vertices[i] = {{stops[x].x, stops[y].y, 0}, {uvStops[x].x, uvStops[y].y}};
    }
    // The sprite is rasterised to suit its borders, not the stretched middle: 0.5 units a sprite
    // pixel at 4 real pixels a unit give 2.
    if (Item* item = AddGrid(material, vertices, 4))
        item->spriteScale = scale * PixelsPerUnit({area.Center(), 0});
}

void DrawList::AddRibbon(const Material& material, std::span<const RibbonPoint> points, bool closed,
                         bool roundCaps) {
    const std::vector<RibbonPoint> spine = Spine(points, roundCaps && !closed);
    const auto count = static_cast<std::uint32_t>(spine.size());
    if (count < 2) return;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<MeshEdge> edges;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t before = i > 0 ? i - 1 : closed ? count - 1 : i;
        const std::uint32_t after = i + 1 < count ? i + 1 : closed ? 0 : i;
        const RibbonPoint& point = spine[i];
        const Vec3 across(Across(spine[before].position, point.position, spine[after].position, point.width),
                          0);
        vertices.push_back({point.position - across, {point.u, 0}, point.color});
        vertices.push_back({point.position + across, {point.u, 1}, point.color});
        if (after == i) continue;

        const std::uint32_t right = 2 * i, nextRight = 2 * after;
        // The third corner tells FringeOf which side is inside. At a point without width it would
        // lie on the edge itself and the fringe would be left out, so the wider end supplies it.
        const std::uint32_t widerRight = point.width >= spine[after].width ? right : nextRight;
        indices.insert(indices.end(), {right, nextRight, nextRight + 1, right, nextRight + 1, right + 1});
        edges.insert(edges.end(),
                     {{right, nextRight, widerRight + 1}, {right + 1, nextRight + 1, widerRight}});
    }
    if (!closed) edges.insert(edges.end(), {{0, 1, 2}, {2 * count - 2, 2 * count - 1, 2 * count - 3}});
    AddSmoothTriangles(material, vertices, indices, edges);
}
