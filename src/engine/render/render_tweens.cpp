#include "engine/render/render_tweens.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

Tween Tweens::FadeMaterial(Ref<Renderer> renderer, float alpha, float seconds) {
    return Float(
        *renderer, [=] { return renderer->material.color.a; },
        [=](float value) { renderer->material.color.a = value; }, alpha, seconds);
}

Tween Tweens::TintMaterial(Ref<Renderer> renderer, Color to, float seconds) {
    const auto get = [=] {
        const Color& color = renderer->material.color;
        return Vec3(color.r, color.g, color.b);
    };
    const auto set = [=](Vec3 rgb) {
        Color& color = renderer->material.color;
        color = {rgb.x, rgb.y, rgb.z, color.a};
    };
    return Vector(*renderer, get, set, {to.r, to.g, to.b}, seconds);
}

Tween Tweens::OrthographicSize(Ref<Camera> camera, float to, float seconds) {
    return Float(
        *camera, [=] { return camera->orthographicSize; },
        [=](float value) { camera->orthographicSize = value; }, to, seconds);
}
