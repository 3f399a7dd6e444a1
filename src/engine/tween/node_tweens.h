#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

enum class Axis { X, Y, Z };

/// Tweens of a node's transform. The node is the target. A form with an axis leaves the other two alone.
namespace Tweens {

Tween Move(Ref<Node> node, Vec3 to, float seconds);
Tween Move(Ref<Node> node, Axis axis, float to, float seconds);
Tween LocalMove(Ref<Node> node, Vec3 to, float seconds);
Tween LocalMove(Ref<Node> node, Axis axis, float to, float seconds);

Tween Scale(Ref<Node> node, Vec3 to, float seconds);
Tween Scale(Ref<Node> node, float to, float seconds);
Tween Scale(Ref<Node> node, Axis axis, float to, float seconds);
Tween PunchScale(Ref<Node> node, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);

/// Turns to local Euler angles the short way round.
Tween LocalRotate(Ref<Node> node, Vec3 degrees, float seconds);
/// Turns from the local angles, read in [0, 360), to these as they stand: 1080 is three whole turns.
Tween LocalSpin(Ref<Node> node, Vec3 degrees, float seconds);

}  // namespace Tweens
