/*
 * Turns the frame's touches and wheel into pan, rotation, pinch and double-tap signals. A stroke
 * lasts from the pointer's press to its release. Two or more touches go to the two-finger path,
 * otherwise the pointer may pan or tap.
 */
#include "engine/input/gesture_recognizer.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/phone.h"

namespace {

/// Of a display of density 1, which has 160 pixels to the inch.
constexpr float BasePixelsPerCentimeter = 160 / 2.54f;
constexpr float PinchPerNotch = 0.5f;
constexpr float DegreesPerNotch = 15;
constexpr double LongestTapSeconds = 0.35;
/// From one release to the next.
constexpr double DoubleTapSeconds = 0.5;
constexpr float DoubleTapCentimeters = 0.5f;

}  // namespace

void GestureRecognizer::OnCreate() {
    // A density below 1 counts as 1. At density 2 a centimetre is about 126 pixels.
    _pixelsPerCentimeter = BasePixelsPerCentimeter * std::max(Phone::Ask<float>("getDisplayDensity"), 1.0f);
}

void GestureRecognizer::OnFrame() {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerPressed())
        _stroke = {.start = pointer, .reported = pointer, .startTime = Time::Unscaled()};

    FollowWheel();
    if (const std::vector<Touch>& touches = Input::Touches(); touches.size() >= 2) {
        FollowTwoFingers(touches[1].position - touches[0].position);
    } else {
        _span.reset();
        if (_stroke) FollowPointer();
    }
    // This comes last because FollowPointer still needs the stroke in the release frame to
    // recognise a tap.
    if (!Input::PointerHeld()) _stroke.reset();
}

void GestureRecognizer::FollowWheel() {
    const float notches = Input::Wheel();
    if (notches == 0) return;
    if (Input::KeyHeld(Key::Shift)) {
        onRotation(notches * DegreesPerNotch);
    } else {
        onPinch(notches * PinchPerNotch);
    }
}

void GestureRecognizer::FollowTwoFingers(Vec2 span) {
    if (_stroke) {
        _stroke->hadTwoFingers = true;
        // Keeping up with the pointer here prevents a jump in the pan once one finger remains.
        _stroke->reported = Input::PointerPosition();
    }
    const std::optional<Vec2> last = std::exchange(_span, span);
    if (!last) {
        // The first frame with two fingers only sets the reference. The minimum of 1 avoids
        // dividing by zero when both touch the same spot.
        _startDistance = std::max(glm::length(span), 1.0f);
    } else if (span != *last) {
        // The signed angle between the two spans stays small even where an absolute angle would
        // wrap from 180 to -180.
        onRotation(Degrees(std::atan2(Cross(span, *last), glm::dot(span, *last))));
        // From a start of 200 pixels, growing from 200 to 250 reports 0.25.
        onPinch((glm::length(span) - glm::length(*last)) / _startDistance);
    }
}

void GestureRecognizer::FollowPointer() {
    const Vec2 pointer = Input::PointerPosition();
    // Once set, panning lasts for the stroke, so returning to the start neither stops it nor makes
    // it a tap.
    if (glm::distance(pointer, _stroke->start) >= minimumPanCentimeters * _pixelsPerCentimeter)
        _stroke->panning = true;

    if (_stroke->panning) {
        const Vec2 translation = pointer - std::exchange(_stroke->reported, pointer);
        if (translation != Vec2(0)) onPan(translation);
    } else if (Input::PointerReleased() && !_stroke->hadTwoFingers &&
               Time::Unscaled() - _stroke->startTime <= LongestTapSeconds) {
        EndTap(pointer);
    }
}

void GestureRecognizer::EndTap(Vec2 position) {
    const double now = Time::Unscaled();
    if (_firstTap && now - _firstTap->time <= DoubleTapSeconds &&
        glm::distance(position, _firstTap->position) <= DoubleTapCentimeters * _pixelsPerCentimeter) {
        // Forgetting the first tap means a third quick tap begins a new pair.
        _firstTap.reset();
        onDoubleTap();
    } else {
        // A tap too late or too far away becomes the first of a new pair.
        _firstTap = {position, now};
    }
}
