#pragma once

#include "engine/core/color.h"
#include "engine/tween/node_tweens.h"

class Graphic;
class Image;
class UiRect;
class VisibilityGroup;

/// Tweens of UI components. The component is the target, except that an anchored move belongs to the node,
/// like any other move.
namespace Tweens {

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween Fade(Ref<VisibilityGroup> group, float alpha, float seconds);
Tween Fill(Ref<Image> image, float amount, float seconds);
Tween AnchoredMove(Ref<UiRect> rect, Vec2 to, float seconds);
Tween AnchoredMove(Ref<UiRect> rect, Axis axis, float to, float seconds);

}  // namespace Tweens
