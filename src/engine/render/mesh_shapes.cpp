/*
 * Builds flat, box, sphere and extruded meshes. Corners are added with their normals and texture
 * coordinates, and each triangle is then wound to agree with those normals, so the builders need
 * not care about its order. Outlines go through `Profile`, which normalises and triangulates them
 * once: a cap reuses those triangles at some depth, and a wall joins two copies of the outline. An
 * outline left with fewer than three points gives an empty mesh.
 */
#include "engine/physics/triangulation.h"
#include "engine/render/mesh.h"

namespace {

/// Neighbouring walls that meet at less than about 35 degrees are shaded as one curved surface.
constexpr float SmoothCornerCosine = 0.82f;
/// How much of the depth each bevel takes.
constexpr float BevelDepthShare = 0.4f;

struct Corner {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

// Pushing to the three lists together keeps them equally long, as `Mesh` demands.
std::uint32_t AddCorner(Mesh& mesh, const Corner& corner) {
    mesh.positions.push_back(corner.position);
    mesh.normals.push_back(corner.normal);
    mesh.uvs.push_back(corner.uv);
    return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

/// Winds the triangle so that its outside is where its normals point.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 face =
        glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    // Drops triangles without area, which have no side to turn outwards. They arise at a sphere's
    // poles, where a row's corners all fall on one point.
    if (face == Vec3(0)) return;
    if (glm::dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0) std::swap(b, c);
    // Creates the sub-mesh with the first triangle and changes nothing after that.
    mesh.subMeshes.resize(1);
    mesh.subMeshes[0].insert(mesh.subMeshes[0].end(), {a, b, c});
}

/// The corners go round it.
void AddFace(Mesh& mesh, const std::array<Corner, 4>& corners) {
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Corner& corner : corners) AddCorner(mesh, corner);
    AddTriangle(mesh, first, first + 1, first + 2);
    AddTriangle(mesh, first, first + 2, first + 3);
}

// `right` and `up` reach from the centre to the edges, so they are half the sides.
void AddRectangle(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up, Vec3 normal) {
    AddFace(mesh, {{{center - right - up, normal, {0, 0}},
                    {center + right - up, normal, {1, 0}},
                    {center + right + up, normal, {1, 1}},
                    {center - right + up, normal, {0, 1}}}});
}

/// An anticlockwise outline and its triangles, from which flat and extruded shapes are built.
class Profile {
public:
    explicit Profile(std::span<const Vec2> outline) {
        Polygon polygon{{outline.begin(), outline.end()}};
        polygon.Normalize();
        // `_cover` stays empty, `Count()` is 0, and the loops of `AddCap` and `AddWall` do
        // nothing.
        if (polygon.outline.size() < 3) return;
        _bounds = polygon.Bounds();
        _cover = Triangulate(polygon);
    }

    /// A copy of the outline, drawn in by `inset` and moved to `z`.
    struct Level {
        float inset = 0;
        float z = 0;
    };

    // `facing` is the z of the normals: -1 is towards the viewer, 1 away.
    void AddCap(Mesh& mesh, Level level, float facing) const {
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        for (std::size_t i = 0; i < Count(); ++i) AddCorner(mesh, CornerAt(i, level, {0, 0, facing}));
        // The corners were added in the order of the cover's points, so its indices need only move
        // up by `first`.
        for (const auto& [a, b, c] : _cover.triangles) AddTriangle(mesh, first + a, first + b, first + c);
    }

    /// `near` has the lower z.
    void AddWall(Mesh& mesh, Level near, Level far) const {
        // Each edge gets four corners of its own, so that walls meeting at a sharp corner can have
        // different normals there.
        for (std::size_t i = 0; i < Count(); ++i) {
            const auto normal = [&](std::size_t neighbour) {
                // Walls that turn by 30 degrees have a dot product of 0.87 and share a mean
                // normal; at 90 degrees it is 0 and the edge stays hard.
                const bool smooth = glm::dot(Outward(i), Outward(neighbour)) > SmoothCornerCosine;
                const Vec2 outward = smooth ? Normalized(Outward(i) + Outward(neighbour)) : Outward(i);
                // Square to the wall's slope. From inset 0.1 at z -0.5 to inset 0 at z -0.1 it is
                // 0.4 outward and -0.1 in z before normalising, so a front bevel leans towards the
                // viewer.
                return Normalized(Vec3(outward * (far.z - near.z), far.inset - near.inset));
            };
            // Adding `Count() - 1` steps back one edge without taking the unsigned index below
            // zero; `Point` wraps it.
            const Vec3 atStart = normal(i + Count() - 1);
            const Vec3 atEnd = normal(i + 1);
            AddFace(mesh, {CornerAt(i, near, atStart), CornerAt(i + 1, near, atEnd),
                           CornerAt(i + 1, far, atEnd), CornerAt(i, far, atStart)});
        }
    }

private:
    std::size_t Count() const { return _cover.points.size(); }
    Vec2 Point(std::size_t i) const { return _cover.points[i % Count()]; }

    /// Of the edge that starts at point `i`.
    Vec2 Outward(std::size_t i) const {
        const Vec2 along = Normalized(Point(i + 1) - Point(i));
        // A quarter turn clockwise points out of an anticlockwise outline: an edge along +x has
        // its outside at -y.
        return {along.y, -along.x};
    }

    Corner CornerAt(std::size_t i, Level level, Vec3 normal) const {
        constexpr float MinMiterSquared = 0.1f;
        const Vec2 mean = (Outward(i + Count() - 1) + Outward(i)) / 2.0f;
        // Dividing by the squared length moves both edges in by the full inset. At a square corner
        // that length is 0.5, and the point moves by the inset along each edge. The minimum limits
        // how far a very sharp corner travels.
        const Vec2 point = Point(i) - mean * (level.inset / std::max(glm::dot(mean, mean), MinMiterSquared));
        // Measured against the outline before the inset, so that the sprite does not shrink with a
        // bevelled face.
        return {{point, level.z}, normal, (point - _bounds.min) / _bounds.Size()};
    }

    Triangulation _cover;
    Rect _bounds;
};

}  // namespace

Mesh Meshes::Quad(Vec2 size) {
    Mesh mesh;
    AddRectangle(mesh, Vec3(0), {size.x / 2, 0, 0}, {0, size.y / 2, 0}, {0, 0, -1});
    return mesh;
}

Mesh Meshes::Box(Vec3 size) {
    const Vec3 half = size / 2.0f;
    Mesh mesh;
    for (const Vec3& normal :
         {Vec3(0, 0, -1), Vec3(0, 0, 1), Vec3(-1, 0, 0), Vec3(1, 0, 0), Vec3(0, -1, 0), Vec3(0, 1, 0)}) {
        // `up` must not be parallel to the normal, so the top and bottom use z.
        const Vec3 up = normal.y == 0 ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
        // Each vector lies along one axis, so multiplying by `half` picks that axis's size. For a
        // box of 2 by 4 by 6, the front has its centre at (0, 0, -3), `right` (1, 0, 0) and `up`
        // (0, 2, 0).
        AddRectangle(mesh, normal * half, glm::cross(normal, up) * half, up * half, normal);
    }
    return mesh;
}

Mesh Meshes::Sphere(float radius, int segments) {
    const int columns = std::max(segments, 3);
    const int rows = std::max(columns / 2, 2);
    Mesh mesh;
    for (int row = 0; row <= rows; ++row) {
        // Runs one past the last segment: the seam has two sets of corners, with u 0 on one and 1
        // on the other.
        for (int column = 0; column <= columns; ++column) {
            // The seam, which lies at the back, and the poles must close exactly.
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            const Vec2 around = DirectionOf(column == columns ? 0 : 360 * uv.x);
            const Vec2 rise = DirectionOf(180 * uv.y - 90);
            const float girth = row == 0 || row == rows ? 0 : rise.x;
            const Vec3 normal(-around.y * girth, rise.y, around.x * girth);
            const std::uint32_t corner = AddCorner(mesh, {normal * radius, normal, uv});
            if (row == 0 || column == 0) continue;
            // A row has `columns` + 1 corners, so with 32 columns the corner below is 33 back.
            const std::uint32_t below = corner - columns - 1;
            AddTriangle(mesh, corner, corner - 1, below - 1);
            AddTriangle(mesh, corner, below - 1, below);
        }
    }
    return mesh;
}

Mesh Meshes::Polygon(std::span<const Vec2> outline) {
    Mesh mesh;
    Profile(outline).AddCap(mesh, {}, -1);
    return mesh;
}

Mesh Meshes::Extruded(std::span<const Vec2> outline, float depth, float bevel) {
    const Profile profile(outline);
    const float face = depth / 2;
    // With a depth of 1, `face` is 0.5 and a bevelled `rim` 0.1: each bevel takes 0.4 and the
    // straight wall keeps 0.2.
    const float rim = bevel > 0 ? face - depth * BevelDepthShare : face;
    Mesh mesh;
    profile.AddCap(mesh, {bevel, -face}, -1);
    profile.AddCap(mesh, {bevel, face}, 1);
    profile.AddWall(mesh, {0, -rim}, {0, rim});
    if (bevel > 0) {
        profile.AddWall(mesh, {bevel, -face}, {0, -rim});
        profile.AddWall(mesh, {0, rim}, {bevel, face});
    }
    return mesh;
}
