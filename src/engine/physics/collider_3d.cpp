/*
 * Finds where a ray first meets a box or a triangle mesh, in the node's space. The box narrows one
 * stretch of the ray axis by axis, while the mesh tries its triangles in turn and keeps the
 * smallest `t`. Here `t` counts in lengths of `direction`, which need not be a unit vector.
 */
#include "engine/physics/collider_3d.h"

#include <limits>
#include <tuple>

namespace {

std::optional<float> IntersectTriangle(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    const float approach = glm::dot(direction, normal);
    // The ray runs along the plane, or the triangle has no area and so a zero normal. Otherwise
    // the sign of `approach` does not matter, and both faces can be hit.
    if (approach == 0) return {};
    const float t = glm::dot(a - origin, normal) / approach;
    const Vec3 point = origin + direction * t;
    // The slack keeps a ray from slipping between two triangles.
    const float slack = -1e-5f * glm::dot(normal, normal);
    // For a point in the plane, the three edge values add up to the squared length of the normal,
    // so the slack grows and shrinks with the triangle.
    const auto isLeftOf = [&](Vec3 from, Vec3 to) {
        return glm::dot(glm::cross(to - from, point - from), normal) >= slack;
    };
    if (t >= 0 && isLeftOf(a, b) && isLeftOf(b, c) && isLeftOf(c, a)) return t;
    return {};
}

}  // namespace

BoxCollider3D::BoxCollider3D(Vec3 size, Vec3 center) : _box{center - size / 2.0f, center + size / 2.0f} {
    // The bits of `i` choose min or max on x, y and z: 5 is binary 101, which gives max x, min y,
    // max z.
    for (int i = 0; i < 8; ++i) _corners.push_back(_box.min + size * Vec3(i & 1, i >> 1 & 1, i >> 2));
}

std::optional<float> BoxCollider3D::Intersect(Vec3 origin, Vec3 direction) const {
    // Starting at 0 makes a ray from inside the box hit at once, and leaves a box behind the
    // origin with an exit below the entry, which is a miss.
    float entry = 0;
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = _box.min[axis] - origin[axis];
        const float toMax = _box.max[axis] - origin[axis];
        if (direction[axis] == 0) {
            if (toMin > 0 || toMax < 0) return {};
            continue;
        }
        // The inner min and max put the two faces in the order the ray meets them, whichever way
        // it points. From x = -2 along +1, a box from -0.5 to 0.5 is entered at 1.5 and left at
        // 2.5.
        entry = std::max(entry, std::min(toMin / direction[axis], toMax / direction[axis]));
        exit = std::min(exit, std::max(toMin / direction[axis], toMax / direction[axis]));
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

void MeshCollider3D::SetMesh(const Mesh& mesh) {
    Shape shape{mesh.positions};
    // `std::unique` drops only neighbours that are equal, so equal corners must be sorted together
    // first.
    std::ranges::sort(shape.corners, {},
                      [](Vec3 corner) { return std::tuple(corner.x, corner.y, corner.z); });
    shape.corners.erase(std::unique(shape.corners.begin(), shape.corners.end()), shape.corners.end());
    for (const Mesh::Indices& indices : mesh.subMeshes) {
        for (const std::uint32_t index : indices) shape.triangles.push_back(mesh.positions.at(index));
    }
    // Assigned last, so an index out of range, which makes `at` throw, leaves the former shape in
    // place.
    _shape = std::make_shared<const Shape>(std::move(shape));
}

std::optional<float> MeshCollider3D::Intersect(Vec3 origin, Vec3 direction) const {
    const std::vector<Vec3>& corners = _shape->triangles;
    std::optional<float> nearest;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const auto t = IntersectTriangle(origin, direction, corners[i], corners[i + 1], corners[i + 2]);
        if (t && (!nearest || *t < *nearest)) nearest = t;
    }
    return nearest;
}
