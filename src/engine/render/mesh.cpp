/*
 * Computes bounding boxes and vertex normals, and joins meshes by appending their lists and
 * shifting their indices.
 */
#include "engine/render/mesh.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

namespace {

/// Extends `list` by one entry for each added vertex, filling in where either mesh has no such list.
template <class T, class Change>
void Extend(std::vector<T>& list, std::size_t before, const std::vector<T>& added, std::size_t count,
            Change change) {
    // An absent list first grows to `before` default entries, so that the added ones line up with
    // their positions. With 4 vertices before and 3 added it ends with 7, even if neither mesh had
    // it.
    list.resize(before);
    for (std::size_t i = 0; i < count; ++i) list.push_back(change(i < added.size() ? added[i] : T()));
}

}  // namespace

Bounds Bounds::Around(std::span<const Vec3> points) {
    if (points.empty()) return {};
    Bounds bounds{points[0], points[0]};
    for (const Vec3& point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

Bounds Bounds::Transformed(const Mat4& transform) const {
    const Vec3 center = transform * Vec4(Center(), 1);
    Vec3 reach(0);
    // A matrix column shows where an axis goes, and the absolute values add up to the farthest
    // corner's reach. A unit box turned 45 degrees about z reaches about 0.71 in x and y.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(transform[axis])) * (Size()[axis] / 2);
    return {center - reach, center + reach};
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (const Indices& indices : subMeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3 corner = positions.at(indices[i]);
            // Not normalised: its length is twice the triangle's area, so large triangles weigh
            // more in a shared normal.
            const Vec3 face =
                glm::cross(positions.at(indices[i + 1]) - corner, positions.at(indices[i + 2]) - corner);
            for (std::size_t k = i; k < i + 3; ++k) normals[indices[k]] += face;
        }
    }
    for (Vec3& normal : normals) {
        // A vertex without triangles, or whose faces cancel out, keeps a zero normal.
        if (const float length = glm::length(normal); length > 0) normal /= length;
    }
}

void Mesh::Append(const Mesh& other, const Mat4& transform, Color tint) {
    const std::size_t before = positions.size();
    const std::size_t count = other.positions.size();
    // The inverse transpose keeps normals square to their surface under uneven scaling. It needs a
    // transform that can be inverted.
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
    Extend(positions, before, other.positions, count, [&](Vec3 p) { return Vec3(transform * Vec4(p, 1)); });
    Extend(normals, before, other.normals, count, [&](Vec3 n) { return Normalized(normalTransform * n); });
    Extend(uvs, before, other.uvs, count, [](Vec2 uv) { return uv; });
    Extend(colors, before, other.colors, count, [&](Color color) { return color * tint; });

    subMeshes.resize(std::max(subMeshes.size(), other.subMeshes.size()));
    for (std::size_t part = 0; part < other.subMeshes.size(); ++part) {
        for (const std::uint32_t index : other.subMeshes[part]) {
            // The copy's indices count from its own first vertex, so they move up by the vertices
            // already here.
            subMeshes[part].push_back(static_cast<std::uint32_t>(before) + index);
        }
    }
}
