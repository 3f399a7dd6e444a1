/*
 * Joins the body that carries a hinge to the body it holds, by a revolute joint for a pin or a
 * distance joint for a rope. `Update` does nothing while there is a joint, and tries again after
 * `ForgetJoint` or when one of the conditions was missing.
 */
#include "engine/physics/simulation/hinge_link.h"

#include "engine/physics/simulation/simulated_body.h"

HingeLink::HingeLink(HingeJoint2D& hinge) : _hinge(hinge) {
    PhysicsWorld::Get().hinges.push_back(this);
}

HingeLink::~HingeLink() {
    // Goes before `_ownCarrier`, whose Box2D body would take the joint with it.
    if (_joint) PhysicsWorld::Get().box2d.DestroyJoint(_joint);
    std::erase(PhysicsWorld::Get().hinges, this);
}

void HingeLink::Update() {
    if (_joint) return;
    const SimulatedBody* held = SimulatedBody::Of(_hinge.ConnectedBody().Get());
    if (!held) return;
    const SimulatedBody& carrier = FindCarrier();
    // A joint needs two different bodies.
    if (&carrier == held) return;

    const auto create = [&](auto definition) {
        definition.bodyA = &carrier.Box2D();
        definition.bodyB = &held->Box2D();
        definition.localAnchorA = ToBox2D(Pose::Of(carrier.GetNode()).ToLocal(_hinge.Pivot()));
        definition.localAnchorB = ToBox2D(Pose::Of(held->GetNode()).ToLocal(_hinge.HeldPoint()));
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        _joint = PhysicsWorld::Get().box2d.CreateJoint(&definition);
    };
    if (!_hinge.HasRope()) return create(b2RevoluteJointDef());

    // Measured once and kept in the hinge, so that a joint made again later does not take a
    // stretched or slack rope for the full length.
    if (!_hinge._ropeLength) _hinge._ropeLength = glm::distance(_hinge.Pivot(), _hinge.HeldPoint());
    b2DistanceJointDef rope;
    rope.length = rope.maxLength = *_hinge._ropeLength;
    // The ends may come closer together, but no further apart than the length.
    rope.minLength = 0;
    rope.collideConnected = true;
    create(rope);
}

SimulatedBody& HingeLink::FindCarrier() {
    if (SimulatedBody* shared = SimulatedBody::Of(SimulatedBody::Above(_hinge.GetNode()))) return *shared;
    if (!_ownCarrier) _ownCarrier = std::make_unique<SimulatedBody>(_hinge.GetNode());
    return *_ownCarrier;
}
