#pragma once

#include "engine/tween/animator.h"

/// Decorative motion. It runs on unscaled time and starts over whenever the node is activated. Give it a
/// node whose scale or angle no rule sets. Each function returns the node.
namespace Theme {

Node& Animate(Node& node, AnimationClip clip);

/// Grows from `fromScale` with a slight overshoot.
Node& PopIn(Node& node, float fromScale = 0.7f, float seconds = 0.3f);
/// Breathes, to invite a press.
Node& Pulse(Node& node, float amount = 0.04f);
/// Rocks from side to side.
Node& Sway(Node& node, float degrees = 6);
/// Turns clockwise without end.
Node& Spin(Node& node, float secondsPerTurn);

}  // namespace Theme
