#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/widgets/spawnable_ui_element.h"

class Graphic;
class UiRect;

namespace Ferrobin::Framework::UI {

/// A floating text or picture that appears, stays and disappears in game time. Anchor it at the canvas's
/// bottom left: positions called "decimal" are fractions of the canvas's size from there.
class AppearingUIElement : public Component, public ISpawnableUIElement<AppearingUIElement> {
public:
    enum class Action { Scale, Move, Fade };

    Ref<Graphic> uiComponent;
    Ref<UiRect> rectTransform;
    float appearDelay = 0;
    float lifeTimeBeforeDisappear = 1;
    /// Stands in when the element is spawned at the fractions (0, 0).
    Vec2 spawnPositionDecimal{0};
    std::vector<Action> appears;
    std::vector<Action> disappears;
    float appearDuration = 1;
    /// Eases scaling and moving, in both phases.
    Ease appearEase = Ease::OutQuad;
    float disappearDuration = 1;
    /// Eases fading, in both phases.
    Ease disappearEase = Ease::OutQuad;
    float appearFromScale = 0;
    float appearToScale = 1;
    float disappearToScale = 0;
    Vec2 appearToPositionDecimal{0};
    Vec2 disappearToPositionDecimal{0};
    float appearFromFade = 0;
    float appearToFade = 1;
    float disappearToFade = 0;

    void Init(Canvas& parentCanvas, Vec3 worldSpawnPosition, Listener<AppearingUIElement&> tweenDoneCallback,
              const std::optional<std::string>& appearingText) override;
    void Init(Canvas& parentCanvas, Listener<AppearingUIElement&> tweenDoneCallback,
              float spawnPositionXDecimal, float spawnPositionYDecimal,
              const std::optional<std::string>& appearingText) override;

    /// Pauses or resumes the tween started last.
    void ToggleTween();
    void StopTween();

private:
    /// Where the actions of a phase lead.
    struct Phase {
        float seconds;
        float scale;
        Vec2 positionDecimal;
        float alpha;
    };

    void OnDisable() override { StopTween(); }

    void Reset(Vec2 position, const std::optional<std::string>& text);
    Routine Lifespan(Listener<AppearingUIElement&> done);
    void Begin(Action action, const Phase& phase);
    Routine Fade(float toAlpha, float seconds);
    void LogPosition() const;

    Tween tweener;
    Rect parentCanvasRect{};
};

}  // namespace Ferrobin::Framework::UI
