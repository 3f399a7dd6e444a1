/*
 * Builds tweens that read a body's pose and write it back through its setters, which move the
 * node.
 */
#include "engine/physics/body_tweens.h"

namespace Tweens {

Tween MoveBody(Ref<Body2D> body, Vec2 to, float seconds) {
    // The zero fills the vector's unused z; `SetPosition` keeps the node's own.
    const auto get = [=] { return Vec3(body->Position(), 0); };
    const auto set = [=](Vec3 position) { body->SetPosition(position); };
    return Vector(*body, get, set, Vec3(to, 0), seconds);
}

Tween RotateBody(Ref<Body2D> body, float degrees, float seconds) {
    const auto get = [=] { return body->Rotation(); };
    const auto set = [=](float angle) { body->SetRotation(angle); };
    return Float(*body, get, set, degrees, seconds);
}

}  // namespace Tweens
