#pragma once

#include "engine/physics/contacts.h"
#include "engine/tween/ease.h"

// Each of these needs a `Body2D` on its node.

/// Throws pieces back, and sets the trigger "Bounce" on the first animator on or below its node.
class BouncyBarObstacle : public Component, public CollisionListener2D {
public:
    /// Written to the body's shared material.
    float Bounciness = 1.5f;

private:
    void OnStart() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
};

class Rotator : public Component {
public:
    /// Degrees a second. It turns only while the time scale is exactly 1.
    float Speed = 0;

    /// Swings between its first angle and `RotationAmount` instead.
    bool UseTweening = false;
    float RotationAmount = 0;
    float RotationDuration = 1;
    Ease RotationEasing = Ease::InOutSine;

private:
    void OnStart() override;
    void OnFrame() override;
};

class ObjectMover : public Component {
public:
    /// Goes there and back without end.
    bool MovementEnabled = false;
    Vec2 Movement{0};
    float MovementDuration = 1;
    Ease MovementEasing = Ease::InOutSine;

    bool RotationEnabled = false;
    float RotationSpeed = 0;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Body2D> _body;
};
