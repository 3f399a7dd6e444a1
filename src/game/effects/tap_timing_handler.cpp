/*
 * Swings an indicator around its starting place and pulses haptics faster the closer it is to that
 * centre. `OnStart` reads the centre first, since both the tween and the haptic routine measure
 * from it. `Stop` sets `_stopped`, which ends the routine at its next check, then kills the swing
 * and slides the first child away.
 */
#include "game/effects/tap_timing_handler.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "game/framework_names.h"

namespace {

// The seconds from one pulse to the next grow with the square root of the distance from the centre.
constexpr float SquaredWaitAtRange = 0.0525f;
constexpr float ShortestWait = 0.03f;
constexpr float LongestWait = 0.175f;
/// Pulses that come quicker than this are stronger too.
constexpr float StrongPulseWait = 0.1f;

}  // namespace

void TapTimingHandler::OnStart() {
    _center = IndicatorPosition();
    // Starting at the left end makes the yoyo cover both sides of the centre.
    TapTimingIndicator->SetAnchoredPosition({_center - Range, TapTimingIndicator->AnchoredPosition().y});
    _swing = Tweens::AnchoredMove(TapTimingIndicator, Axis::X, _center + Range, Speed)
                 .SetEase(Easing)
                 .SetLoops(Tween::Forever, Loop::Yoyo);
    StartRoutine(PlayHaptics());
}

Routine TapTimingHandler::PlayHaptics() {
    while (!_stopped) {
        const float offCenter = std::abs(_center - IndicatorPosition()) / Range;
        // A quarter of the range out, the root of 0.25 * 0.0525 gives about 0.115 seconds and a
        // light pulse. At the centre the lower limit keeps the loop from running without a pause;
        // at either end 0.229 is cut to 0.175.
        const float wait = std::clamp(std::sqrt(offCenter * SquaredWaitAtRange), ShortestWait, LongestWait);
        NativePlugin::HapticImpact(wait < StrongPulseWait ? Impact::Medium : Impact::Light);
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
