#pragma once

#include "engine/core/color.h"
#include "engine/tween/tween.h"

class Camera;
class Renderer;

/// Tweens of what is drawn. The component is the target.
namespace Tweens {

/// The alpha of the renderer's own material.
Tween FadeMaterial(Ref<Renderer> renderer, float alpha, float seconds);
Tween OrthographicSize(Ref<Camera> camera, float to, float seconds);

}  // namespace Tweens
