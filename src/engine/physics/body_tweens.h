#pragma once

#include "engine/physics/body.h"
#include "engine/tween/tween.h"

/// Tweens of a body's pose in the world. The body is the target.
namespace Tweens {

Tween MoveBody(Ref<Body2D> body, Vec2 to, float seconds);
/// Turns from `Body2D::Rotation` to the angle as it stands: 720 is two whole turns.
Tween RotateBody(Ref<Body2D> body, float degrees, float seconds);

}  // namespace Tweens
