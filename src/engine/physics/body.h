#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

class SimulatedBody;

enum class BodyType {
    /// Falls, collides and moves its node. Moving the node by hand puts the body there.
    Dynamic,
    /// Follows its node, whoever moves it, and pushes dynamic bodies out of the way.
    Kinematic,
    /// Stands still at no cost. Once its node moves, it acts as a kinematic body.
    Static,
};

/// Every body is swept against static and kinematic ones; a continuous body against dynamic ones too.
enum class CollisionDetection { Discrete, Continuous };

struct BodyConstraints {
    bool freezeRotation = false;

    static constexpr BodyConstraints None() { return {}; }
    static constexpr BodyConstraints FreezeRotation() { return {true}; }
};

/// A rigid body in the plane, made of the colliders on its node and on the nodes below. Its mass follows
/// their area. Between fixed steps the node shows an interpolated pose; its z is left alone.
class Body2D final : public Component {
public:
    struct Settings {
        BodyType type = BodyType::Dynamic;
        BodyConstraints constraints;
        CollisionDetection collisionDetection = CollisionDetection::Discrete;
        float gravityScale = 1;
        float linearDrag = 0;
        float angularDrag = 0.05f;
        bool canSleep = true;
        /// For colliders without a material of their own.
        std::shared_ptr<PhysicsMaterial2D> material;
    };

    explicit Body2D(BodyType type = BodyType::Dynamic);
    /// A copy starts with the original's velocity.
    Body2D(const Body2D& other);
    ~Body2D() override;

    BodyType Type() const { return _settings.type; }
    void SetType(BodyType type);
    void SetKinematic(bool kinematic) { SetType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }
    void SetConstraints(BodyConstraints constraints);
    void SetCollisionDetection(CollisionDetection detection);
    void SetGravityScale(float scale);
    void SetDrag(float linear, float angular);
    void SetCanSleep(bool canSleep);
    const std::shared_ptr<PhysicsMaterial2D>& SharedMaterial() const { return _settings.material; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);

    /// The node's place in the world.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    /// The node's angle in the world, in degrees from -180 to 180.
    float Rotation() const;
    void SetRotation(float degrees);

    /// Of the centre of mass. Only a dynamic body keeps a velocity that it is given.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees a second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Known once its colliders have taken part in a step.
    float Mass() const;

    /// Moves on as the part of `whole` that lies where this body's node is now. Only for two live, dynamic
    /// bodies.
    void ContinueMotionOf(const Body2D& whole);

private:
    friend class SimulatedBody;

    void OnEnable() override;
    void OnDisable() override;
    void ApplySettings();

    Settings _settings;
    /// Kept here while the body is out of the simulation.
    Vec2 _velocity{0};
    float _angularVelocity = 0;
    std::unique_ptr<SimulatedBody> _simulated;
};
