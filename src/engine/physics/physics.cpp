/*
 * Answers 2D queries by going through the registered colliders and testing their convex parts in
 * world space, without asking Box2D. Gravity, layer rules and stepping are passed on to the one
 * shared `PhysicsWorld`. Queries therefore take time in proportion to the number of colliders.
 */
#include "engine/physics/physics.h"

#include "engine/core/time.h"
#include "engine/physics/simulation/fixtures.h"

namespace {

/// Oldest first.
std::vector<Collider2D*> CollidersOn(LayerMask layers) {
    std::vector<Collider2D*> found;
    for (const Fixtures* fixtures : PhysicsWorld::Get().colliders) {
        Collider2D& collider = fixtures->Collider();
        if (!collider.IsDoomed() && layers.Contains(collider.GetNode().Layer())) found.push_back(&collider);
    }
    return found;
}

// Expects `from` to lie outside the circle, which `Hit` has checked. From (0, 0) to (10, 0), a
// circle of radius 1 about (5, 0) gives `closest` 5, `miss` 0 and a hit at distance 4 with the
// normal (-1, 0).
std::optional<RaycastHit2D> HitCircle(Vec2 center, float radius, Vec2 from, Vec2 to) {
    const Vec2 direction = Normalized(to - from);
    const float closest = glm::dot(center - from, direction);
    const float miss = glm::distance(from + direction * closest, center);
    // Rejecting a miss wider than the radius also keeps the square root below from getting a
    // negative number.
    if (closest < 0 || miss > radius) return {};
    const float distance = closest - std::sqrt(radius * radius - miss * miss);
    if (distance > glm::distance(from, to)) return {};
    const Vec2 point = from + direction * distance;
    return RaycastHit2D{.point = point, .normal = Normalized(point - center), .distance = distance};
}

std::optional<RaycastHit2D> Hit(const ConvexShape& shape, Vec2 from, Vec2 to) {
    // Comes first, since the tests below look for a way in from outside.
    if (shape.Contains(from)) return RaycastHit2D{.point = from};
    if (shape.points.size() == 1) return HitCircle(shape.points[0], shape.radius, from, to);
    for (std::size_t i = 0; i < shape.points.size(); ++i) {
        const Vec2 a = shape.points[i];
        const Vec2 b = shape.points[(i + 1) % shape.points.size()];
        // In an anticlockwise ring the inside is on the left of each edge. An edge with the start
        // on its left faces away, so the ray could only leave through it.
        if (Turn(a, b, from) > 0) continue;
        if (const std::optional<Vec2> point = SegmentsMeet(from, to, a, b)) {
            // The edge turned a quarter to the right points outwards: from (0, 0) to (2, 0), a
            // bottom edge, it gives (0, -1).
            return RaycastHit2D{.point = *point,
                                .normal = Normalized(Vec2(b.y - a.y, a.x - b.x)),
                                .distance = glm::distance(from, *point)};
        }
    }
    return {};
}

}  // namespace

namespace Physics2D {

Vec2 Gravity() {
    return FromBox2D(PhysicsWorld::Get().box2d.GetGravity());
}

void SetGravity(Vec2 gravity) {
    b2World& world = PhysicsWorld::Get().box2d;
    world.SetGravity(ToBox2D(gravity));
    // Box2D does not move sleeping bodies, so without this they would hang where they are under
    // the new gravity.
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
}

void SetLayersCollide(int layerA, int layerB, bool collide) {
    PhysicsWorld::Get().SetLayersCollide(layerA, layerB, collide);
}

bool LayersCollide(int layerA, int layerB) {
    return PhysicsWorld::Get().LayersCollide(layerA, layerB);
}

Ref<Collider2D> OverlapPoint(Vec2 point, LayerMask layers) {
    Collider2D* best = nullptr;
    for (Collider2D* collider : CollidersOn(layers)) {
        // Colliders come oldest first, so a later one of equal rank takes over. A trigger cannot
        // replace a solid one, but a solid one replaces a trigger. The cheap test goes before the
        // geometry.
        const bool outranks = !best || best->isTrigger || !collider->isTrigger;
        if (outranks && collider->OverlapPoint(point)) best = collider;
    }
    return best;
}

std::optional<RaycastHit2D> Raycast(Vec2 from, Vec2 to, LayerMask layers) {
    std::optional<RaycastHit2D> nearest;
    for (Collider2D* collider : CollidersOn(layers)) {
        if (collider->isTrigger) continue;
        for (const ConvexShape& part : collider->WorldParts()) {
            const std::optional<RaycastHit2D> hit = Hit(part, from, to);
            // At equal distances the older collider stays.
            if (!hit || (nearest && nearest->distance <= hit->distance)) continue;
            nearest = hit;
            nearest->collider = collider;
        }
    }
    return nearest;
}

std::vector<ConvexShape> ShapesIn(const Rect& box, LayerMask layers) {
    std::vector<ConvexShape> shapes;
    for (const Collider2D* collider : CollidersOn(layers)) {
        if (collider->isTrigger) continue;
        for (const ConvexShape& part : collider->WorldParts()) {
            // Compares bounds only, so a slanted part may be included when just the corner of its
            // bounds reaches the box.
            if (part.Bounds().Overlaps(box)) shapes.push_back(part);
        }
    }
    return shapes;
}

void Advance() {
    PhysicsWorld::Get().Advance(Time::Delta());
}

void Clear() {
    PhysicsWorld::Reset();
}

}  // namespace Physics2D
