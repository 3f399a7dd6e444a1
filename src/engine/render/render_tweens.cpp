/*
 * Each function tweens one float of a component, which is also passed as the target; a fade leaves
 * red, green and blue alone.
 */
#include "engine/render/render_tweens.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

Tween Tweens::FadeMaterial(Ref<Renderer> renderer, float alpha, float seconds) {
    return Float(
        *renderer, [=] { return renderer->material.color.a; },
        [=](float value) { renderer->material.color.a = value; }, alpha, seconds);
}

Tween Tweens::OrthographicSize(Ref<Camera> camera, float to, float seconds) {
    return Float(
        *camera, [=] { return camera->orthographicSize; },
        [=](float value) { camera->orthographicSize = value; }, to, seconds);
}
