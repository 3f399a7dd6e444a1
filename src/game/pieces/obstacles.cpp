/*
 * Gives obstacles their bounce and their motion, which is either an endless tween begun in OnStart
 * or a turn added in each frame.
 */
#include "game/pieces/obstacles.h"

#include "engine/physics/body_tweens.h"
#include "engine/tween/animator.h"

void BouncyBarObstacle::OnStart() {
    Body2D& body = *GetNode().Get<Body2D>();
    // An existing material is changed in place, so other bodies that share it take on this
    // bounciness as well.
    const auto material =
        body.SharedMaterial() ? body.SharedMaterial() : std::make_shared<PhysicsMaterial2D>();
    material->bounciness = Bounciness;
    body.SetSharedMaterial(material);
}

void BouncyBarObstacle::OnCollisionEnter2D(const Collision2D&) {
    if (const Ref<Animator> animator = GetNode().GetInChildren<Animator>()) animator->SetTrigger("Bounce");
}

void Rotator::OnStart() {
    if (!UseTweening) return;
    Tweens::RotateBody(GetNode().Get<Body2D>(), RotationAmount, RotationDuration)
        .SetEase(RotationEasing)
        .SetLoops(Tween::Forever, Loop::Yoyo);
}

void Rotator::OnFrame() {
    if (!UseTweening && Time::Scale() == 1) GetNode().SetAngle(GetNode().Angle() + Speed * Time::Delta());
}

void ObjectMover::OnStart() {
    _body = GetNode().Get<Body2D>();
    if (!MovementEnabled) return;
    // SetRelative makes Movement an offset from where the body starts and not a position to reach.
    Tweens::MoveBody(_body, Movement, MovementDuration)
        .SetRelative()
        .SetEase(MovementEasing)
        .SetLoops(Tween::Forever, Loop::Yoyo);
}

void ObjectMover::OnFrame() {
    // This is independent of MovementEnabled, so a body can travel and turn at once.
    if (RotationEnabled) _body->SetRotation(_body->Rotation() + RotationSpeed * Time::Delta());
}
