#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

/// A shape in space that rays can hit. It follows its node's place, rotation and scale.
class Collider3D : public Component {
public:
    /// In the node's space.
    virtual std::span<const Vec3> Corners() const = 0;
    /// Where `origin + t * direction` first meets the shape, as a `t` of at least 0, in the node's space.
    virtual std::optional<float> Intersect(Vec3 origin, Vec3 direction) const = 0;
};

/// Without a `Body3D` it is ground for bodies to land on, or a trigger for them to enter.
class BoxCollider3D final : public Collider3D {
public:
    explicit BoxCollider3D(Vec3 size = Vec3(1), Vec3 center = Vec3(0));

    /// Stops nothing, and tells the `TriggerListener3D` components of its node of each body that enters.
    bool isTrigger = false;

    const Bounds& Box() const { return _box; }
    std::span<const Vec3> Corners() const override { return _corners; }
    std::optional<float> Intersect(Vec3 origin, Vec3 direction) const override;

private:
    Bounds _box;
    std::vector<Vec3> _corners;
};

/// Rays hit its triangles; as the shape of a body it acts as their convex hull.
class MeshCollider3D final : public Collider3D {
public:
    explicit MeshCollider3D(const Mesh& mesh = {}) { SetMesh(mesh); }

    void SetMesh(const Mesh& mesh);

    std::span<const Vec3> Corners() const override { return _shape->corners; }
    std::optional<float> Intersect(Vec3 origin, Vec3 direction) const override;

private:
    struct Shape {
        /// Each place once.
        std::vector<Vec3> corners;
        /// Three corners a triangle.
        std::vector<Vec3> triangles;
    };

    std::shared_ptr<const Shape> _shape;
};
