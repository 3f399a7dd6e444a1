/*
 * Runs Box2D in steps of fixed length beneath frames of any length. A frame lets the bodies read
 * their nodes, takes as many steps as the saved-up time covers, and has the bodies show a pose
 * between the last two steps. Within a step, colliders and hinges update before the bodies
 * prepare, and contacts are delivered once Box2D has finished. The shared world is made on first
 * use.
 */
#include "engine/physics/simulation/world.h"

#include "engine/core/time.h"
#include "engine/physics/buoyancy.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation/fixtures.h"
#include "engine/physics/simulation/hinge_link.h"
#include "engine/physics/simulation/simulated_body.h"
#include "engine/scene/find.h"

namespace {

/// Beyond this the simulation falls behind the game, rather than make a slow frame slower still.
constexpr int MostStepsAFrame = 24;
/// Of a step. A frame as long as a step takes one, however the two were rounded.
constexpr double StepTolerance = 1e-5;

std::unique_ptr<PhysicsWorld> current;

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    if (!current) current = std::make_unique<PhysicsWorld>();
    return *current;
}

void PhysicsWorld::Reset() {
    current.reset();
}

// Box2D keeps these as bare pointers. `contacts` is declared before `box2d`, so it outlives the
// world that points to it.
PhysicsWorld::PhysicsWorld() : box2d(ToBox2D(Physics2D::DefaultGravity)) {
    box2d.SetContactListener(&contacts);
    box2d.SetContactFilter(this);
    box2d.SetDestructionListener(this);
}

void PhysicsWorld::Advance(float seconds) {
    if (seconds <= 0) return;
    for (SimulatedBody* body : bodies) body->ReadNode();

    const float step = Time::FixedStep();
    _unstepped = std::min(_unstepped + seconds, double{step} * MostStepsAFrame);
    while (_unstepped >= step * (1 - StepTolerance)) {
        _unstepped -= step;
        // With a frame of 0.05 s and a step of 0.02 s, the first step leaves 0.03 s and ends at
        // share 0.4, the second at 0.8. Time carried over from earlier frames can push the share
        // below 0, hence the clamp.
        Step(step, Clamp01(static_cast<float>(1 - _unstepped / seconds)));
    }

    const float stepShare = Clamp01(static_cast<float>(_unstepped / step));
    for (SimulatedBody* body : bodies) body->WriteNode(stepShare);
}

void PhysicsWorld::Step(float seconds, float frameShare) {
    for (Fixtures* collider : colliders) collider->Update();
    for (HingeLink* hinge : hinges) hinge->Update();
    for (SimulatedBody* body : bodies) body->PrepareStep(seconds, frameShare);
    for (const Ref<BuoyancyEffector2D>& liquid : FindLive<BuoyancyEffector2D>()) liquid->Apply();
    box2d.Step(seconds, Physics2D::VelocityIterations, Physics2D::PositionIterations);
    contacts.Deliver();
}

void PhysicsWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
    // Both rows are written, so that `LayersCollide` answers the same in either order.
    for (const auto& [layer, other] : {std::pair(layerA, layerB), std::pair(layerB, layerA)}) {
        std::uint32_t& ignored = _ignoredLayers.at(layer);
        ignored = collide ? ignored & ~(1u << other) : ignored | (1u << other);
    }
    // Box2D does not ask the filter again for pairs already in contact unless their fixtures are
    // refiltered.
    for (b2Body* body = box2d.GetBodyList(); body; body = body->GetNext()) {
        body->SetAwake(true);
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
            fixture->Refilter();
    }
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return LayersCollide(Fixtures::Of(*a).Layer(), Fixtures::Of(*b).Layer());
}

// Box2D calls this when a joint dies along with one of its bodies. The hinge must drop its
// pointer, which would otherwise dangle.
void PhysicsWorld::SayGoodbye(b2Joint* joint) {
    HingeLink::Of(*joint).ForgetJoint();
}
