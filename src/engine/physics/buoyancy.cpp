/*
 * Makes dynamic bodies float in the area of the collider beside the effector. `Apply` cuts the
 * parts of their solid colliders at the surface, and pushes on the wet area with lift and drag at
 * its centroid.
 */
#include "engine/physics/buoyancy.h"

#include "engine/physics/physics.h"
#include "engine/physics/simulation/fixtures.h"
#include "engine/physics/simulation/simulated_body.h"

namespace {

constexpr int CircleCorners = 16;

/// The part of a convex shape that lies below a height.
Polygon Below(const ConvexShape& shape, float height) {
    // A single point with a radius is a circle, taken here as a regular polygon.
    const Polygon whole = shape.points.size() == 1
                              ? Polygon::Regular(shape.radius, CircleCorners, shape.points[0])
                              : Polygon{shape.points};
    Polygon wet;
    whole.ForEachEdge([&](Vec2 from, Vec2 to) {
        // Exactly one end is below, so the heights differ and the division is sound. From 2 to -1
        // with the surface at 0, the cut lies at 2/3 of the edge.
        if ((from.y < height) != (to.y < height))
            wet.outline.push_back(Lerp(from, to, (height - from.y) / (to.y - from.y)));
        if (to.y < height) wet.outline.push_back(to);
    });
    return wet;
}

}  // namespace

void BuoyancyEffector2D::Apply() const {
    const Ref<Collider2D> basin = GetNode().Get<Collider2D>();
    if (!basin || !basin->IsLive()) return;
    const Rect liquid = basin->Bounds();
    const float surface = GetNode().TransformPoint({0, surfaceLevel, 0}).y;

    for (const Fixtures* fixtures : PhysicsWorld::Get().colliders) {
        const Collider2D& collider = fixtures->Collider();
        const Ref<Body2D> floater = collider.AttachedBody();
        if (collider.isTrigger || !floater || floater->Type() != BodyType::Dynamic) continue;
        if (!Physics2D::LayersCollide(GetNode().Layer(), fixtures->Layer())) continue;

        b2Body& body = SimulatedBody::Of(floater.Get())->Box2D();
        for (const ConvexShape& part : collider.WorldParts()) {
            // The cut heeds height alone, so this test is what leaves out parts beside the liquid.
            if (!part.Bounds().Overlaps(liquid)) continue;
            const Polygon wet = Below(part, surface);
            const auto area = static_cast<float>(wet.Area());
            if (area <= 0) continue;
            const b2Vec2 center = ToBox2D(wet.Centroid());
            // Once multiplied by the area, this is the weight of the displaced liquid: gravity
            // -10, density 2 and area 0.5 give 10 upwards.
            const Vec2 lift = -Physics2D::Gravity() * density;
            const Vec2 drag = -FromBox2D(body.GetLinearVelocityFromWorldPoint(center)) * linearDrag;
            body.ApplyForce(ToBox2D((lift + drag) * area), center, true);
            body.ApplyTorque(-body.GetAngularVelocity() * angularDrag * area * area, true);
        }
    }
}
