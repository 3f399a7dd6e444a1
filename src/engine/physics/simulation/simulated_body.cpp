/*
 * Keeps a node and a Box2D body in agreement. `ReadNode` takes in what others did to the node,
 * `PrepareStep` readies the body for one step, and `WriteNode` afterwards shows a dynamic body
 * between its last two poses. `_shown` is the pose last agreed with the node and `_earlier` the
 * one before the step, while the Box2D body may be ahead of both. The node's version tells foreign
 * moves from the body's own.
 */
#include "engine/physics/simulation/simulated_body.h"

#include "engine/physics/simulation/fixtures.h"

namespace {

/// A node that goes further than this in one step was put there, and flings nothing on its way.
constexpr float LongestPush = 1;
constexpr float WidestSwing = Radians(45);
/// Less than this is the rounding of a pose on its way through the node's parents.
constexpr float PoseNoise = 1e-4f;
/// Keeps crumbs from being squeezed through the floor by whole objects.
constexpr float LeastMass = 0.05f;
/// Box2D aborts unless the inertia about the centre, which it finds by a subtraction, is above 0.
constexpr float InertiaMargin = 1e-3f;

const Body2D::Settings StaticSettings{.type = BodyType::Static};

b2BodyType ToBox2D(BodyType type) {
    if (type == BodyType::Dynamic) return b2_dynamicBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

}  // namespace

SimulatedBody::SimulatedBody(Node& node, const Body2D::Settings& settings)
    : _node(node), _settings(settings), _version(node.TransformVersion()), _z(node.Position().z) {
    if (const Pose pose = Pose::Of(node); pose.IsFinite()) _shown = _earlier = pose;
    b2BodyDef definition;
    definition.position = ToBox2D(_shown.position);
    definition.angle = _shown.angle;
    // Box2D makes the body static, so for other types `ApplySettings` sees a change and sets up
    // the rest.
    _body = PhysicsWorld::Get().box2d.CreateBody(&definition);
    PhysicsWorld::Get().bodies.push_back(this);
    ApplySettings();
}

SimulatedBody::SimulatedBody(Node& node) : SimulatedBody(node, StaticSettings) {}

// `Invalidate` ends in `Detach`, which shortens the list until the loop stops. Destroying the
// Box2D body first would leave the colliders with dead fixtures.
SimulatedBody::~SimulatedBody() {
    while (!_colliders.empty()) _colliders.back()->Invalidate();
    PhysicsWorld::Get().box2d.DestroyBody(_body);
    std::erase(PhysicsWorld::Get().bodies, this);
}

Body2D* SimulatedBody::Above(const Node& node) {
    for (const Node* place = &node; place; place = place->Parent().Get()) {
        Body2D* body = place->Get<Body2D>().Get();
        // A `Body2D` that is not simulated is passed over, and the search goes on upwards.
        if (Of(body)) return body;
    }
    return nullptr;
}

void SimulatedBody::ApplySettings() {
    if (_body->GetType() != ToBox2D(_settings.type)) {
        // A pending move has to be read under the old type, since `_dynamic` decides how it is
        // applied.
        ReadNode();
        _dynamic = _settings.type == BodyType::Dynamic;
        _body->SetType(ToBox2D(_settings.type));
        _body->SetLinearVelocity(b2Vec2_zero);
        _body->SetAngularVelocity(0);
        Teleport(_earlier = _shown);
    }
    _body->SetFixedRotation(_dynamic && _settings.constraints.freezeRotation);
    _body->SetBullet(_settings.collisionDetection == CollisionDetection::Continuous);
    _body->SetGravityScale(_settings.gravityScale);
    _body->SetLinearDamping(_settings.linearDrag);
    _body->SetAngularDamping(_settings.angularDrag);
    _body->SetSleepingAllowed(_settings.canSleep);
    _body->SetAwake(true);
    // Stays last: Box2D works out a mass of its own when the type or the fixed rotation changes,
    // and this replaces it.
    UpdateMass();
}

void SimulatedBody::Attach(Fixtures& collider) {
    _colliders.push_back(&collider);
    _massStale = true;
}

void SimulatedBody::Detach(Fixtures& collider) {
    std::erase(_colliders, &collider);
    _massStale = true;
}

void SimulatedBody::Reshaped() {
    _massStale = true;
    // Setting the same pose again makes Box2D refresh the bounds of the changed fixtures, and
    // wakes what touches them.
    Teleport(Simulated());
}

void SimulatedBody::ContinueMotionOf(SimulatedBody& whole) {
    if (!_dynamic || !whole._dynamic) return;
    ReadNode();
    whole.ReadNode();
    // The node lags behind the simulation by part of a step, and the part must not lose that lead.
    const Vec2 offset = whole._shown.ToLocal(_shown.position);
    const float turn = Pose::Wrapped(_shown.angle - whole._shown.angle);
    const auto carried = [&](const Pose& pose) { return Pose{pose.ToWorld(offset), pose.angle + turn}; };
    _earlier = carried(whole._earlier);
    // If the whole is shown at 4.5 but simulated at 5, a part shown at 5.5 goes to 6.
    Teleport(carried(whole.Simulated()));
    // Needs the new position: on a turning whole, parts further from the centre move faster.
    _body->SetLinearVelocity(whole._body->GetLinearVelocityFromWorldPoint(_body->GetPosition()));
    _body->SetAngularVelocity(whole._body->GetAngularVelocity());
}

void SimulatedBody::ReadNode() {
    // The start of this frame's way for a body that its node drives; `PrepareStep` divides the way
    // among the steps.
    if (!_dynamic) _earlier = _shown;
    if (std::exchange(_version, _node.TransformVersion()) == _node.TransformVersion()) return;
    const Pose pose = Pose::Of(_node);
    if (!pose.IsFinite()) return;
    _z = _node.Position().z;

    const Vec2 offset = pose.position - _shown.position;
    const float turn = Pose::Wrapped(pose.angle - _shown.angle);
    if (glm::length(offset) < PoseNoise && std::abs(turn) < PoseNoise) return;
    // Adding the short turn keeps the angle continuous: from 3.1 to a node's -3.1 it goes on to
    // about 3.18 instead of swinging back.
    _shown = {pose.position, _shown.angle + turn};
    // A dynamic body is shifted by the difference and keeps its lead over the node. One that has
    // not been stepped yet is simply put in place.
    if (_dynamic || !_stepped) {
        ShiftBy(offset, turn);
    } else {
        // A static body has no velocity in Box2D, so one that is moved becomes kinematic to push
        // what is in its way.
        _body->SetType(b2_kinematicBody);
    }
}

void SimulatedBody::PrepareStep(float seconds, float frameShare) {
    _stepped = true;
    if (_massStale) UpdateMass();
    if (_dynamic) {
        _earlier = Simulated();
    } else if (_body->GetType() == b2_kinematicBody) {
        // With two steps in a frame, at shares of 0.5 and 1, a move of 0.2 is driven as 0.1 and
        // 0.1.
        DriveTo(Pose::Between(_earlier, _shown, frameShare), seconds);
    }
}

void SimulatedBody::WriteNode(float stepShare) {
    // A move made by a contact handler stands, and is read in the next frame.
    if (!_dynamic || _node.TransformVersion() != _version) return;
    const Pose pose = Pose::Between(_earlier, Simulated(), stepShare);
    // Setting an unchanged value could raise the version for nothing.
    if (pose.position != _shown.position) _node.SetPosition(Vec3(pose.position, _z));
    if (pose.angle != _shown.angle) _node.SetAngle(Degrees(pose.angle));
    _shown = pose;
    // `Fixtures::ForeignChanges` subtracts these, so that the simulation's own moves do not
    // reshape the colliders.
    _ownChanges += _node.TransformVersion() - _version;
    _version = _node.TransformVersion();
}

void SimulatedBody::Teleport(const Pose& pose) {
    _body->SetTransform(ToBox2D(pose.position), pose.angle);
    _body->SetAwake(true);
    // Box2D does not wake the neighbours by itself, and a sleeping body would stay in the air when
    // its support is moved away.
    for (b2ContactEdge* edge = _body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

void SimulatedBody::ShiftBy(Vec2 offset, float turn) {
    const auto shifted = [&](const Pose& pose) { return Pose{pose.position + offset, pose.angle + turn}; };
    // Both poses move, so that `WriteNode` does not blend across the jump.
    _earlier = shifted(_earlier);
    Teleport(shifted(Simulated()));
}

void SimulatedBody::DriveTo(const Pose& target, float seconds) {
    Vec2 offset = target.position - Simulated().position;
    float turn = Pose::Wrapped(target.angle - Simulated().angle);
    const bool jumped = glm::length(offset) > LongestPush || std::abs(turn) > WidestSwing;
    // Straight to the end of the frame's way, not to this step's target, so that later steps have
    // nothing left to drive.
    if (jumped) Teleport(_earlier = _shown);
    if (jumped || glm::length(offset) < PoseNoise) offset = Vec2(0);
    if (jumped || std::abs(turn) < PoseNoise) turn = 0;
    // The speed that covers the way in just this step: 0.1 in 0.02 seconds is 5. A 0 is set as
    // well, to stop the motion of the step before.
    _body->SetLinearVelocity(ToBox2D(offset / seconds));
    _body->SetAngularVelocity(turn / seconds);
}

void SimulatedBody::UpdateMass() {
    _massStale = false;
    if (!_dynamic) return;
    MassSum sum;
    for (const Fixtures* collider : _colliders) collider->AddMassTo(sum);
    // Without colliders that weigh anything, a dynamic body still needs a mass to be moved by
    // forces.
    if (sum.mass <= 0) sum = {.mass = 1, .inertia = 1};

    b2MassData data;
    data.mass = std::max(static_cast<float>(sum.mass), LeastMass);
    data.center = ToBox2D(Vec2(sum.moment / sum.mass));
    // The inertia for each unit of mass is kept when `LeastMass` raises the mass. The margin grows
    // with the distance of the centre, as does the amount that Box2D subtracts.
    data.I = data.mass *
             (static_cast<float>(sum.inertia / sum.mass) + InertiaMargin * (1 + data.center.LengthSquared()));
    _body->SetMassData(&data);
}
