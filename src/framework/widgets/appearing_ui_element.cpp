/*
 * Takes an element through a delay, its appearance, a stay and its disappearance, then calls the
 * listener. Both Init overloads work out a position, let Reset set the starting look and start
 * Lifespan, which hands the actions of each phase to Begin. Scaling and moving run as tweens
 * alone, while fading also needs a routine to copy the alpha to the component. `tweener` holds
 * only the tween started last, so pausing and stopping do not reach earlier ones.
 */
#include "framework/widgets/appearing_ui_element.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"

namespace Ferrobin::Framework::UI {

void AppearingUIElement::Init(Canvas& parentCanvas, Vec3 worldSpawnPosition,
                              Listener<AppearingUIElement&> tweenDoneCallback,
                              const std::optional<std::string>& appearingText) {
    parentCanvasRect = parentCanvas.GetRect().LocalRect();
    const Vec2 screenPoint = parentCanvas.camera->WorldToScreenPoint(worldSpawnPosition);
    // Dividing by the scale factor turns screen pixels into canvas units: at a factor of 2, the
    // point (400, 300) becomes (200, 150).
    Reset(screenPoint / parentCanvas.ScaleFactor(), appearingText);
    StartRoutine(Lifespan(std::move(tweenDoneCallback)));
}

void AppearingUIElement::Init(Canvas& parentCanvas, Listener<AppearingUIElement&> tweenDoneCallback,
                              float spawnPositionXDecimal, float spawnPositionYDecimal,
                              const std::optional<std::string>& appearingText) {
    parentCanvasRect = parentCanvas.GetRect().LocalRect();
    const Vec2 fractions(spawnPositionXDecimal, spawnPositionYDecimal);
    // On a canvas of 1000 by 500, the fractions (0.5, 0.2) give the position (500, 100).
    Reset(parentCanvasRect.Size() * (fractions == Vec2(0) ? spawnPositionDecimal : fractions), appearingText);
    StartRoutine(Lifespan(std::move(tweenDoneCallback)));
}

void AppearingUIElement::ToggleTween() {
    if (tweener.IsPlaying()) {
        tweener.Pause();
    } else {
        tweener.Play();
    }
}

void AppearingUIElement::StopTween() {
    tweener.Kill();
}

void AppearingUIElement::Reset(Vec2 position, const std::optional<std::string>& text) {
    rectTransform->SetAnchoredPosition(position);
    LogPosition();
    const auto appearsBy = [this](Action action) { return std::ranges::count(appears, action) > 0; };
    // The "from" values apply only if a matching action will lead away from them; otherwise the
    // element would stay at that scale or alpha after appearing.
    rectTransform->GetNode().SetLocalScale(appearsBy(Action::Scale) ? appearFromScale : 1);
    uiComponent->color.a = appearsBy(Action::Fade) ? appearFromFade : 1;
    if (auto* label = dynamic_cast<Label*>(uiComponent.Get()); label && text) label->SetText(*text);
}

// The actions of a phase start together, so it lasts one duration however many there are, and an
// empty phase takes no time. With the default times and both lists filled, the listener is called
// after about 0 + 1 + 1 + 1 = 3 seconds.
Routine AppearingUIElement::Lifespan(Listener<AppearingUIElement&> done) {
    co_await Seconds(appearDelay);
    for (const Action action : appears) {
        if (action == Action::Move) LogPosition();
        Begin(action, {appearDuration, appearToScale, appearToPositionDecimal, appearToFade});
    }
    if (!appears.empty()) co_await Seconds(appearDuration);
    co_await Seconds(lifeTimeBeforeDisappear);
    for (const Action action : disappears) {
        Begin(action, {disappearDuration, disappearToScale, disappearToPositionDecimal, disappearToFade});
    }
    if (!disappears.empty()) co_await Seconds(disappearDuration);
    done(*this);
}

void AppearingUIElement::Begin(Action action, const Phase& phase) {
    switch (action) {
        case Action::Scale:
            tweener = Tweens::Scale(rectTransform->GetNode(), phase.scale, phase.seconds).SetEase(appearEase);
            break;
        case Action::Move:
            tweener = Tweens::AnchoredMove(rectTransform, parentCanvasRect.Size() * phase.positionDecimal,
                                           phase.seconds)
                          .SetEase(appearEase);
            break;
        case Action::Fade: StartRoutine(Fade(phase.alpha, phase.seconds)); break;
    }
}

// The tween changes a copy of the color, and the loop writes that copy to the component each
// frame. The copy holds red, green and blue as well, so a change made to them elsewhere during the
// fade is overwritten.
Routine AppearingUIElement::Fade(float toAlpha, float seconds) {
    // Shared, because the tween can outlive this routine.
    const auto color = std::make_shared<Color>(uiComponent->color);
    tweener = Tweens::Value(color->a, toAlpha, seconds, {this, [color](float alpha) { color->a = alpha; }})
                  .SetEase(disappearEase);
    for (float elapsed = 0; elapsed < seconds;) {
        uiComponent->color = *color;
        elapsed += Time::Delta();
        co_await NextFrame();
    }
}

void AppearingUIElement::LogPosition() const {
    const Vec2 position = rectTransform->AnchoredPosition();
    Log::Info("({0:0.0}, {1:0.0})", position.x, position.y);
}

}  // namespace Ferrobin::Framework::UI
