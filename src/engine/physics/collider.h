#pragma once

#include <memory>
#include <vector>

#include "engine/physics/physics_material.h"
#include "engine/physics/polygon.h"
#include "engine/physics/triangulation.h"
#include "engine/scene/component.h"

class Body2D;
class Fixtures;

/// A convex area: the anticlockwise ring `points`, or with a single point the circle about it.
struct ConvexShape {
    Ring points;
    /// 0 for a ring.
    float radius = 0;

    Rect Bounds() const;
    bool Contains(Vec2 point) const;
};

/// A solid or trigger shape in its node's local space. It belongs to the nearest `Body2D` at or above its
/// node, and is static without one. It follows its node's moves, turns and changes of scale.
///
/// The public fields and the node's layer are read when the collider first takes part in a step.
class Collider2D : public Component {
public:
    /// Reports what enters it, and stops nothing.
    bool isTrigger = false;
    /// Mass for a unit of area.
    float density = 1;
    /// How far, in world units, a polygon or a box keeps others from its edges.
    float margin = 0;
    /// Without one, the body's material holds, or else the default.
    std::shared_ptr<PhysicsMaterial2D> material;
    /// Colliders that share a group other than 0 slide on each other without friction. The groups below 0
    /// are taken: the pieces of one object share one.
    int slipGroup = 0;

    Collider2D();
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    /// Empty for a static collider.
    Ref<Body2D> AttachedBody() const;
    /// The shape as convex parts, in local space.
    const std::vector<ConvexShape>& Parts() const;
    /// The same in world space, where the node is now.
    const std::vector<ConvexShape>& WorldParts() const;
    /// In world space.
    Rect Bounds() const;
    bool OverlapPoint(Vec2 world) const;

protected:
    /// To be called by a subclass whose shape has changed.
    void ShapeChanged();

private:
    friend class Fixtures;

    virtual std::vector<ConvexShape> MakeParts() const = 0;
    void OnEnable() final;
    void OnDisable() final;

    mutable std::vector<ConvexShape> _parts;
    mutable std::vector<ConvexShape> _worldParts;
    mutable std::uint32_t _worldPartsVersion = 0;
    std::unique_ptr<Fixtures> _fixtures;
};

/// Any polygon, concave or with holes.
class PolygonCollider2D final : public Collider2D {
public:
    explicit PolygonCollider2D(Polygon shape = {});

    /// Normalized, in local space.
    const Polygon& Shape() const { return _shape; }
    void SetShape(Polygon shape);
    /// In local space, so the node's scale does not count.
    double Area() const { return _shape.Area(); }
    const Triangulation& Triangles() const { return _triangles; }

private:
    std::vector<ConvexShape> MakeParts() const override;

    Polygon _shape;
    Triangulation _triangles;
};

class BoxCollider2D final : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size = Vec2(1), Vec2 offset = {}) : _size(size), _offset(offset) {}

    Vec2 Size() const { return _size; }
    Vec2 Offset() const { return _offset; }

private:
    std::vector<ConvexShape> MakeParts() const override;

    Vec2 _size;
    Vec2 _offset;
};

/// Stays a circle under an uneven scale, whose greater factor holds.
class CircleCollider2D final : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f, Vec2 offset = {}) : _radius(radius), _offset(offset) {}

    float Radius() const { return _radius; }
    Vec2 Offset() const { return _offset; }

private:
    std::vector<ConvexShape> MakeParts() const override;

    float _radius;
    Vec2 _offset;
};
