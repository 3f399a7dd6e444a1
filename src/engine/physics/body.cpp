/*
 * Keeps a body's settings and motion, and passes them to a Box2D body that exists just while the
 * component is enabled. `OnEnable` creates the simulated body and gives it the stored velocities;
 * `OnDisable` stores them again and drops it. In between, velocities are read from Box2D, while
 * position and rotation go through the node.
 */
#include "engine/physics/body.h"

#include "engine/physics/simulation/fixtures.h"
#include "engine/physics/simulation/simulated_body.h"

Body2D::Body2D(BodyType type) : _settings{.type = type} {}

// Reads the velocities through the getters, because the original's own fields may be out of date
// while it is simulated. The copy gets its simulated body when it is enabled.
Body2D::Body2D(const Body2D& other)
    : Component(other),
      _settings(other._settings),
      _velocity(other.Velocity()),
      _angularVelocity(other.AngularVelocity()) {}

Body2D::~Body2D() = default;

void Body2D::SetType(BodyType type) {
    _settings.type = type;
    ApplySettings();
}

void Body2D::SetConstraints(BodyConstraints constraints) {
    _settings.constraints = constraints;
    ApplySettings();
}

void Body2D::SetCollisionDetection(CollisionDetection detection) {
    _settings.collisionDetection = detection;
    ApplySettings();
}

void Body2D::SetGravityScale(float scale) {
    _settings.gravityScale = scale;
    ApplySettings();
}

void Body2D::SetDrag(float linear, float angular) {
    _settings.linearDrag = linear;
    _settings.angularDrag = angular;
    ApplySettings();
}

void Body2D::SetCanSleep(bool canSleep) {
    _settings.canSleep = canSleep;
    ApplySettings();
}

void Body2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
    _settings.material = std::move(material);
}

Vec2 Body2D::Position() const {
    return GetNode().Position();
}

void Body2D::SetPosition(Vec2 position) {
    GetNode().SetPosition(Vec3(position, GetNode().Position().z));
}

float Body2D::Rotation() const {
    return Degrees(Pose::Of(GetNode()).angle);
}

void Body2D::SetRotation(float degrees) {
    GetNode().SetAngle(degrees);
}

Vec2 Body2D::Velocity() const {
    return _simulated ? FromBox2D(_simulated->Box2D().GetLinearVelocity()) : _velocity;
}

void Body2D::SetVelocity(Vec2 velocity) {
    _velocity = velocity;
    if (_simulated) _simulated->Box2D().SetLinearVelocity(ToBox2D(velocity));
}

float Body2D::AngularVelocity() const {
    return _simulated ? Degrees(_simulated->Box2D().GetAngularVelocity()) : _angularVelocity;
}

void Body2D::SetAngularVelocity(float degreesPerSecond) {
    // Degrees are stored, radians go to Box2D: 180 becomes about 3.14. `OnEnable` also comes
    // through here, so a spin stored before rotation was frozen is dropped then.
    _angularVelocity = _settings.constraints.freezeRotation ? 0 : degreesPerSecond;
    if (_simulated) _simulated->Box2D().SetAngularVelocity(Radians(_angularVelocity));
}

float Body2D::Mass() const {
    return _simulated ? _simulated->Box2D().GetMass() : 0;
}

void Body2D::ContinueMotionOf(const Body2D& whole) {
    if (_simulated && whole._simulated) _simulated->ContinueMotionOf(*whole._simulated);
}

void Body2D::OnEnable() {
    _simulated = std::make_unique<SimulatedBody>(GetNode(), _settings);
    SetVelocity(_velocity);
    SetAngularVelocity(_angularVelocity);
    // Colliders on the node and below it make up this body, so their fixtures are invalidated when
    // it appears.
    for (const Ref<Collider2D>& collider : GetNode().GetAllInChildren<Collider2D>()) {
        if (Fixtures* fixtures = Fixtures::Of(*collider)) fixtures->Invalidate();
    }
}

void Body2D::OnDisable() {
    // Must come before the reset: without a simulated body the getters return the old stored
    // values.
    _velocity = Velocity();
    _angularVelocity = AngularVelocity();
    _simulated.reset();
}

void Body2D::ApplySettings() {
    if (_simulated) _simulated->ApplySettings();
}
