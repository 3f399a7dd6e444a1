/*
 * Turns each collider's shape into convex parts in two lazy stages: local parts from `MakeParts`,
 * then world parts that are rebuilt once the node's transform version has changed. Bounds and
 * point tests read the world parts. `ShapeChanged` empties both caches and invalidates the
 * fixtures, which exist only between `OnEnable` and `OnDisable`.
 */
#include "engine/physics/collider.h"

#include "engine/physics/simulation/fixtures.h"
#include "engine/physics/simulation/simulated_body.h"

Rect ConvexShape::Bounds() const {
    const Rect bounds = BoundsOf(points);
    return {bounds.min - radius, bounds.max + radius};
}

bool ConvexShape::Contains(Vec2 point) const {
    return points.size() == 1 ? glm::distance(points[0], point) <= radius : Encloses(points, point);
}

Collider2D::Collider2D() = default;

// Caches and fixtures stay behind: the copy makes its own parts on first use and gets its fixtures
// when it is enabled.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other),
      isTrigger(other.isTrigger),
      density(other.density),
      margin(other.margin),
      material(other.material),
      slipGroup(other.slipGroup) {}

Collider2D::~Collider2D() = default;

Ref<Body2D> Collider2D::AttachedBody() const {
    return SimulatedBody::Above(GetNode());
}

const std::vector<ConvexShape>& Collider2D::Parts() const {
    if (_parts.empty()) _parts = MakeParts();
    return _parts;
}

const std::vector<ConvexShape>& Collider2D::WorldParts() const {
    if (!_worldParts.empty() && _worldPartsVersion == GetNode().TransformVersion()) return _worldParts;
    _worldPartsVersion = GetNode().TransformVersion();
    _worldParts = Parts();

    const Mat4& toWorld = GetNode().LocalToWorld();
    const Vec2 right = toWorld[0];
    const Vec2 up = toWorld[1];
    for (ConvexShape& part : _worldParts) {
        // The columns of the matrix hold the node's axes and place. With right (2, 0), up (0, 1)
        // and place (5, 0), the point (1, 1) lands on (7, 1).
        for (Vec2& point : part.points) point = Vec2(toWorld[3]) + right * point.x + up * point.y;
        part.radius *= std::max(glm::length(right), glm::length(up));
        // A mirroring scale, such as -1 on one axis, makes the ring run clockwise. Reversing it
        // restores the anticlockwise order that `ConvexShape` promises.
        if (Cross(right, up) < 0) std::ranges::reverse(part.points);
    }
    return _worldParts;
}

Rect Collider2D::Bounds() const {
    const std::vector<ConvexShape>& parts = WorldParts();
    // Without parts the bounds shrink to the node's position, and `front` is not called on an
    // empty list.
    if (parts.empty()) return {GetNode().Position(), GetNode().Position()};
    Rect bounds = parts.front().Bounds();
    for (const ConvexShape& part : parts) {
        const Rect more = part.Bounds();
        bounds = {glm::min(bounds.min, more.min), glm::max(bounds.max, more.max)};
    }
    return bounds;
}

bool Collider2D::OverlapPoint(Vec2 world) const {
    return std::ranges::any_of(WorldParts(), [&](const ConvexShape& part) { return part.Contains(world); });
}

void Collider2D::ShapeChanged() {
    _parts.clear();
    _worldParts.clear();
    if (_fixtures) _fixtures->Invalidate();
}

void Collider2D::OnEnable() {
    _fixtures = std::make_unique<Fixtures>(*this);
}

void Collider2D::OnDisable() {
    _fixtures.reset();
}

PolygonCollider2D::PolygonCollider2D(Polygon shape) {
    SetShape(std::move(shape));
}

void PolygonCollider2D::SetShape(Polygon shape) {
    _shape = std::move(shape);
    // `MakeParts` reads the triangles, and these come from the normalized ring, so both must be
    // renewed before the caches are dropped.
    _shape.Normalize();
    _triangles = Triangulate(_shape);
    ShapeChanged();
}

std::vector<ConvexShape> PolygonCollider2D::MakeParts() const {
    std::vector<ConvexShape> parts;
    // Box2D takes no polygon with more corners than this, so larger faces come back split.
    for (Ring& ring : ConvexParts(_triangles, b2_maxPolygonVertices)) parts.push_back({std::move(ring)});
    return parts;
}

std::vector<ConvexShape> BoxCollider2D::MakeParts() const {
    return {{Polygon::Box(_size, _offset).outline}};
}

std::vector<ConvexShape> CircleCollider2D::MakeParts() const {
    return {{{_offset}, _radius}};
}
