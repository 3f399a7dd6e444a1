#include "game/effects/tap_timing_handler.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "game/framework_names.h"

void TapTimingHandler::OnStart() {
    _center = IndicatorPosition();
    TapTimingIndicator->SetAnchoredPosition({_center - Range, TapTimingIndicator->AnchoredPosition().y});
    _swing = Tweens::AnchoredMove(TapTimingIndicator, Axis::X, _center + Range, Speed)
                 .SetEase(Easing)
                 .SetLoops(Tween::Forever, Loop::Yoyo);
    StartRoutine(PlayHaptics());
}

Routine TapTimingHandler::PlayHaptics() {
    while (!_stopped) {
        const float offCenter = std::abs(_center - IndicatorPosition()) / Range;
        const float wait = std::clamp(std::sqrt(offCenter * 0.0525f), 0.03f, 0.175f);
        NativePlugin::HapticImpact(wait < 0.1f ? Impact::Medium : Impact::Light);
        co_await Seconds(wait);
    }
}

void TapTimingHandler::OnFrame() {
    if (_stopped) return;
    if (_startDelay >= 0) {
        _startDelay -= static_cast<float>(Time::Now());
    } else if (Input::PointerPressed()) {
        Stop();
    }
}

void TapTimingHandler::Stop() {
    _stopped = true;
    _swing.Kill();
    Tweens::AnchoredMove(UiRect::Of(GetNode().Child(0)), Transition, TransitionDuration)
        .SetRelative()
        .SetDelay(TransitionDelay);
}

void TapTimingHandler::HideUI() {
    GetNode().SetActive(false);
}

float TapTimingHandler::IndicatorPosition() const {
    return TapTimingIndicator->AnchoredPosition().x;
}
