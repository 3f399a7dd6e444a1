#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class UiRect;

/// A meter whose indicator swings until the player taps, with haptics that quicken towards the centre. Its
/// first child then slides away.
class TapTimingHandler : public Component {
public:
    Ref<UiRect> TapTimingIndicator;
    /// Seconds for one swing.
    float Speed = 1;
    Ease Easing = Ease::InOutSine;
    /// To either side of where the indicator was placed.
    float Range = 600;
    Vec2 Transition{0};
    float TransitionDuration = 0;
    float TransitionDelay = 0;
    /// Taps count once the game time, taken off this in each frame, has used it up.
    float _startDelay = 0.01f;

    // Not read.
    Ease TransitionEasing = Ease::OutQuad;

    void Stop();
    bool Stopped() const { return _stopped; }
    void HideUI();
    float IndicatorPosition() const;

private:
    void OnStart() override;
    void OnFrame() override;

    Routine PlayHaptics();

    float _center = 0;
    bool _stopped = false;
    Tween _swing;
};
