/*
 * Turns the convex parts of a collider into Box2D fixtures and keeps them in step with its node.
 * `Update` finds the body to hang them on; a new body means `Create`, the same one means
 * `Reshape`, and both write corners through `Place`. `Create` first drops what is too thin for
 * Box2D. The body asks for mass through `AddMassTo`, which reads the placed shapes, so the node's
 * scale counts.
 */
#include "engine/physics/simulation/fixtures.h"

#include <glm/matrix.hpp>

#include "engine/physics/simulation/simulated_body.h"

namespace {

constexpr float ShortestEdge = b2_linearSlop;
/// How far a corner must stand out from the line between its neighbours.
constexpr float LeastBulge = 2e-4f;
// An area in the collider's own space, before the node's scale.
constexpr double SmallestPart = 1e-5;
/// A node scaled to nothing collides as a speck.
constexpr float SpeckScale = 1e-3f;
// Smaller changes of the placing are taken for rounding and do not touch the fixtures.
constexpr float PlacingNoise = 2e-4f;

/// Of two edges in one line, Box2D may test only the one that is not touched, and find no contact.
void DropStraightCorners(Ring& ring) {
    // Backwards, so that erasing a corner does not shift those still to be looked at. A triangle
    // is left as it is.
    for (std::size_t i = ring.size(); i-- > 0 && ring.size() > 3;) {
        const Vec2 before = ring[(i + ring.size() - 1) % ring.size()];
        const Vec2 after = ring[(i + 1) % ring.size()];
        // `Turn` is base times height, so this compares the height of the corner over the line
        // between its neighbours. With neighbours 2 apart and a height of 0.0001, 0.0002 is less
        // than 0.0004 and the corner goes.
        if (Turn(before, ring[i], after) < LeastBulge * glm::distance(before, after))
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

/// The part without corners that Box2D cannot tell apart; nothing if no area is left.
std::optional<ConvexShape> Sturdy(const ConvexShape& part) {
    // A single point is a circle and has no corners to check.
    if (part.points.size() == 1) return part;
    Ring ring;
    for (const Vec2& point : part.points) {
        const auto isApart = [&](Vec2 kept) { return glm::distance(kept, point) >= ShortestEdge; };
        if (std::ranges::all_of(ring, isApart)) ring.push_back(point);
    }
    DropStraightCorners(ring);
    if (SignedArea(ring) > SmallestPart) return ConvexShape{ring};
    return {};
}

void AddMass(const b2CircleShape& circle, double density, MassSum& sum) {
    const double mass = density * Pi * circle.m_radius * circle.m_radius;
    sum.mass += mass;
    sum.moment += mass * glm::dvec2(FromBox2D(circle.m_p));
    // The disc's own inertia, moved to the body's origin. Mass 2 and radius 1 at a distance of 3
    // give 2 * (0.5 + 9) = 19.
    sum.inertia += mass * (circle.m_radius * circle.m_radius / 2 + circle.m_p.LengthSquared());
}

void AddMass(const b2PolygonShape& polygon, double density, MassSum& sum) {
    for (int i = 2; i < polygon.m_count; ++i) {
        const glm::dvec2 a(FromBox2D(polygon.m_vertices[0]));
        const glm::dvec2 b(FromBox2D(polygon.m_vertices[i - 1]));
        const glm::dvec2 c(FromBox2D(polygon.m_vertices[i]));
        const double mass = density * std::abs(Turn(a, b, c)) / 2;
        const glm::dvec2 total = a + b + c;
        sum.mass += mass;
        sum.moment += mass * total / 3.0;
        // The inertia of a triangle about the body's origin. Corners (0, 0), (1, 0) and (0, 1)
        // with a mass of 6 give 6 * (0 + 1 + 1 + 2) / 12 = 2.
        sum.inertia +=
            mass * (glm::dot(a, a) + glm::dot(b, b) + glm::dot(c, c) + glm::dot(total, total)) / 12;
    }
}

}  // namespace

Fixtures::Fixtures(Collider2D& collider)
    : _collider(collider), _node(collider.GetNode()), _nodeIdentity(_node.GetIdentity()) {
    PhysicsWorld::Get().colliders.push_back(this);
}

// The fixtures go while this object is still whole, because their user data points to it and
// `ContactTracker` reads it when a contact ends.
Fixtures::~Fixtures() {
    Invalidate();
    std::erase(PhysicsWorld::Get().colliders, this);
}

PhysicsMaterial2D Fixtures::Material() const {
    const PhysicsMaterial2D* material = _collider.material ? _collider.material.get() : _body->Material();
    return material ? *material : PhysicsMaterial2D();
}

void Fixtures::Invalidate() {
    if (!_body) return;
    // Newest first, as Box2D lists them.
    for (; !_parts.empty(); _parts.pop_back()) _body->Box2D().DestroyFixture(_parts.back().second);
    std::exchange(_body, nullptr)->Detach(*this);
}

void Fixtures::Update() {
    // The search for a body is skipped too, so whatever changes which body the node belongs to has
    // to call `Invalidate`.
    if (_body && _foreignChanges == ForeignChanges()) return;
    SimulatedBody& body = FindBody();
    if (&body != _body) {
        Invalidate();
        // Waits until the fixtures have left, since they may have been on this very body.
        if (&body != _ownBody.get()) _ownBody.reset();
        _body = &body;
        Create();
    } else {
        Reshape();
    }
    // Counted afresh, because a new body has its own number of changes.
    _foreignChanges = ForeignChanges();
}

void Fixtures::AddMassTo(MassSum& sum) const {
    if (_collider.isTrigger) return;
    for (const auto& [part, fixture] : _parts) {
        if (fixture->GetType() == b2Shape::e_circle) {
            AddMass(*static_cast<const b2CircleShape*>(fixture->GetShape()), _collider.density, sum);
        } else {
            AddMass(*static_cast<const b2PolygonShape*>(fixture->GetShape()), _collider.density, sum);
        }
    }
}

std::uint32_t Fixtures::ForeignChanges() const {
    // With 12 changes, 5 of them by the body, this is 7. A step that moves the node makes it 13 -
    // 6, still 7.
    return _node.TransformVersion() - _body->OwnChanges();
}

SimulatedBody& Fixtures::FindBody() {
    if (SimulatedBody* shared = SimulatedBody::Of(SimulatedBody::Above(_node))) return *shared;
    if (!_ownBody) _ownBody = std::make_unique<SimulatedBody>(_node);
    return *_ownBody;
}

Fixtures::Placing Fixtures::MeasurePlacing() const {
    const Pose body = Pose::Of(_body->GetNode());
    const Mat4& toWorld = _node.LocalToWorld();
    const glm::mat2 linear(Pose::Turned(toWorld[0], -body.angle), Pose::Turned(toWorld[1], -body.angle));
    const Vec2 offset = body.ToLocal(toWorld[3]);
    const float areaScale = std::abs(glm::determinant(linear));
    if (!std::isfinite(areaScale + offset.x + offset.y)) return _placing;
    // A scale of 0 by 5 has no area and becomes 0.001 both ways. Otherwise `Place` would have
    // edges without length to normalize.
    return {areaScale < SpeckScale * SpeckScale ? glm::mat2(SpeckScale) : linear, offset};
}

void Fixtures::Create() {
    // Read here and nowhere else, so a new layer counts after the next `Invalidate` and `Update`.
    _layer = _node.Layer();
    _placing = MeasurePlacing();
    const std::vector<ConvexShape>& parts = _collider.Parts();
    for (const ConvexShape& part : parts) {
        if (auto sturdy = Sturdy(part)) _parts.emplace_back(std::move(*sturdy), nullptr);
    }
    // A shape that is all slivers must still land somewhere.
    if (_parts.empty() && !parts.empty()) {
        _parts.emplace_back(ConvexShape{{parts.front().Bounds().Center()}, ShortestEdge}, nullptr);
    }

    for (auto& [part, fixture] : _parts) {
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2Shape& shape = part.points.size() == 1 ? static_cast<b2Shape&>(circle) : polygon;
        Place(part, shape);
        // The density stays at its default of 0, so that Box2D does not weigh the shape; `Attach`
        // marks the body's mass as stale instead. Box2D copies the shape, which may therefore be a
        // local.
        b2FixtureDef definition;
        definition.shape = &shape;
        definition.isSensor = _collider.isTrigger;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        fixture = _body->Box2D().CreateFixture(&definition);
    }
    _body->Attach(*this);
}

void Fixtures::Reshape() {
    const Placing placing = MeasurePlacing();
    const glm::mat2 change = placing.linear - _placing.linear;
    // The old placing is kept on return, so slow changes add up until they count.
    if (glm::length(change[0]) + glm::length(change[1]) + glm::distance(placing.offset, _placing.offset) <
        PlacingNoise)
        return;

    _placing = placing;
    for (const auto& [part, fixture] : _parts) Place(part, *fixture->GetShape());
    _body->Reshaped();
}

void Fixtures::Place(const ConvexShape& part, b2Shape& shape) const {
    const glm::mat2& linear = _placing.linear;
    const auto placed = [&](Vec2 point) { return ToBox2D(linear * point + _placing.offset); };
    if (shape.GetType() == b2Shape::e_circle) {
        // A circle cannot become an ellipse; it takes the larger of the two scales.
        shape.m_radius = part.radius * std::max(glm::length(linear[0]), glm::length(linear[1]));
        static_cast<b2CircleShape&>(shape).m_p = placed(part.points[0]);
        return;
    }

    auto& polygon = static_cast<b2PolygonShape&>(shape);
    const int count = polygon.m_count = static_cast<int>(part.points.size());
    polygon.m_radius = b2_polygonRadius + _collider.margin;
    const bool mirrored = glm::determinant(linear) < 0;
    // Box2D wants corners anticlockwise, and mirroring reverses them. Four corners are then read
    // as 0, 3, 2, 1, and `corner(4)` is 0 again.
    const auto corner = [&](int i) { return part.points[(mirrored ? count - i : i) % count]; };
    Vec2 total(0);
    for (int i = 0; i < count; ++i) {
        const Vec2 edge = glm::normalize(linear * (corner(i + 1) - corner(i)));
        polygon.m_vertices[i] = placed(corner(i));
        // Outwards for anticlockwise corners: a bottom edge along (1, 0) gets (0, -1).
        polygon.m_normals[i] = {edge.y, -edge.x};
        total += corner(i);
    }
    polygon.m_centroid = placed(total / static_cast<float>(count));
}
