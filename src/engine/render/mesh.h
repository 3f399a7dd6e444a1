#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    /// A point at the origin when there are no points.
    static Bounds Around(std::span<const Vec3> points);

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    /// The box around this one's transformed corners.
    Bounds Transformed(const Mat4& transform) const;
};

/// Triangles. Both sides are drawn. A triangle's outside is where cross(b - a, c - a) points.
struct Mesh {
    using Indices = std::vector<std::uint32_t>;

    std::vector<Vec3> positions;
    // Each of these three is either empty or as long as `positions`.
    std::vector<Vec3> normals;
    /// 0..1 over the material's sprite, from its bottom left.
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    /// Three indices a triangle. Sub-mesh n is drawn with the renderer's material n.
    std::vector<Indices> subMeshes;

    Bounds GetBounds() const { return Bounds::Around(positions); }
    /// Smooth wherever triangles share a vertex.
    void RecalculateNormals();
    /// Adds a transformed and tinted copy of `other`, sub-mesh by sub-mesh: a model of many parts.
    void Append(const Mesh& other, const Mat4& transform = Mat4(1), Color tint = {});
};

/// Common shapes, each one sub-mesh with normals and texture coordinates. Flat ones face the viewer.
namespace Meshes {

// Centred on the origin.
Mesh Quad(Vec2 size);
Mesh Box(Vec3 size);
Mesh Sphere(float radius, int segments = 32);

/// A flat, simple polygon, wound either way. The sprite covers its bounding rectangle.
Mesh Polygon(std::span<const Vec2> outline);
/// The polygon given `depth` along z, half to each side. A `bevel` slopes both faces' rims by that width.
Mesh Extruded(std::span<const Vec2> outline, float depth, float bevel = 0);

}  // namespace Meshes
