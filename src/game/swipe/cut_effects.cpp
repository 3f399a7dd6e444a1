/*
 * Plays two cut effects, a slash that flies to its target and a juice splash that fades in and
 * out. Both start whenever their node is enabled, so target and fruitColor must be set before
 * that.
 */
#include "game/swipe/cut_effects.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/render_tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace {

constexpr float SlashSpeed = 20;
constexpr float ArrivalDistance = 0.1f;
constexpr float LingerSeconds = 0.07f;

}  // namespace

void CuttingFXScript::OnEnable() {
    GetNode().SetAngle(AngleOf(Normalized(target - GetNode().Position())));
    StartRoutine(Fly());
}

Routine CuttingFXScript::Fly() {
    Node& node = GetNode();
    // The trail marks the starting point in its first frame.
    co_await NextFrame();
    while (glm::distance(node.Position(), target) > ArrivalDistance) {
        co_await NextFrame();
        // Covers a share of the remaining way: at 60 frames a second a third, so 0.9 becomes 0.6.
        node.SetPosition(Lerp(node.Position(), target, Time::Delta() * SlashSpeed));
    }
    co_await Seconds(LingerSeconds);
    node.SetActive(false);
}

void JuiceFXScript::OnEnable() {
    const Ref<SpriteRenderer> renderer = GetNode().Get<SpriteRenderer>();
    // Fades left from an earlier showing would otherwise fight the new ones over the alpha.
    Tweens::KillAllOf(renderer);
    renderer->material.color = fruitColor.WithAlpha(0);
    renderer->material.sprite = Random().Pick(splatterSprites);
    Tweens::FadeMaterial(renderer, FadeInAlpha, FadeInSeconds).SetEase(FadeInEasing);
    // The delay runs from now, not from the end of the fade-in.
    Tweens::FadeMaterial(renderer, 0, FadeOutSeconds).SetDelay(VisibleSeconds).SetEase(FadeOutEasing);
}
