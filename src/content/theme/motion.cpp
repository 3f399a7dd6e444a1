/*
 * Wraps each motion in a clip whose pose function writes the node's scale or angle outright, and
 * hands it to Animate, which plays it on an Animator.
 */
#include "content/theme/motion.h"

#include "engine/tween/ease.h"

namespace Theme {

Node& Animate(Node& node, AnimationClip clip) {
    node.Add<Animator>().AddClip(std::move(clip)).timeBase = TimeBase::Unscaled;
    return node;
}

Node& PopIn(Node& node, float fromScale, float seconds) {
    // With a `fromScale` of 0.7, an eased value of 1.1 gives 0.7 + 0.3 * 1.1 = 1.03, and the final
    // 1 gives exactly full size.
    const auto grow = [fromScale](Node& posed, float t) {
        posed.SetLocalScale(fromScale + (1 - fromScale) * Eased(Ease::OutBack, t));
    };
    return Animate(node, {.seconds = seconds, .pose = grow});
}

Node& Pulse(Node& node, float amount) {
    const auto breathe = [amount](Node& posed, float t) {
        // The sine is 0 at both ends of the clip, so the loop closes without a jump.
        posed.SetLocalScale(1 + amount * std::sin(2 * Pi * t));
    };
    return Animate(node, {.seconds = 1.3f, .loops = true, .pose = breathe});
}

Node& Sway(Node& node, float degrees) {
    const auto rock = [degrees](Node& posed, float t) {
        posed.SetLocalAngle(degrees * std::sin(2 * Pi * t));
    };
    return Animate(node, {.seconds = 1.8f, .loops = true, .pose = rock});
}

Node& Spin(Node& node, float secondsPerTurn) {
    const auto turn = [](Node& posed, float t) { posed.SetLocalAngle(-360 * t); };
    return Animate(node, {.seconds = secondsPerTurn, .loops = true, .pose = turn});
}

}  // namespace Theme
