/*
 * Runs the pouring step, in which a collider holds the juice back until the player taps or a
 * time-out passes. Nothing is counted until `ActivateHolding` switches it on; then `OnFrame` runs
 * down both timers and `Tap` removes the collider. `Reset` restores the timers and makes a new
 * collider from the inactive spare, so another round can follow.
 */
#include "game/blender/juice_pouring_handler.h"

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace {

constexpr float TapTimeOut = 7;
const Vec3 OutOfTheWay{500, 0, 0};

}  // namespace

void JuicePouringHandler::OnStart() {
    if (MovableCollider) {
        _startPosition = MovableCollider->Position();
        // Copied while the original still exists, because opening the blender destroys it.
        _spare = MovableCollider->Copy(MovableCollider->Parent());
        _spare->SetActive(false);
    }
    Reset();
}

void JuicePouringHandler::Reset() {
    _canStart = false;
    _tapped = false;
    _pouringTimeLeft = PouringTime;
    _tapTimeLeft = TapTimeOut;
    // A collider that is still in place is kept, so a reset before any tap does not make a second
    // one.
    if (MovableCollider || !_spare) return;
    MovableCollider = _spare->Copy(_spare->Parent());
    MovableCollider->SetActive(true);
}

void JuicePouringHandler::ActivateHolding(bool active, bool tappingMode) {
    _tappingMode = tappingMode;
    _canStart = active;
}

void JuicePouringHandler::OnFrame() {
    if (!_canStart) return;
    _tapTimeLeft -= Time::Delta();
    // Once the time is up this holds in every frame; the repeated taps do nothing more, as
    // `MoveColliderOff` returns when the collider is gone.
    if (_tapTimeLeft < 0 || Input::PointerPressed()) Tap();
    // The frame of the release is counted too.
    if (Input::PointerHeld() || Input::PointerReleased()) _pouringTimeLeft -= Time::Delta();
    if (Input::PointerReleased()) MoveColliderOn();
}

void JuicePouringHandler::Tap() {
    _tapped = true;
    MoveColliderOff(false);
}

void JuicePouringHandler::MoveColliderOff(bool) {
    if (!MovableCollider) return;
    MovableCollider->SetPosition(_startPosition + OutOfTheWay);
    MovableCollider->Destroy();
}

void JuicePouringHandler::MoveColliderOn() {
    if (MovableCollider) MovableCollider->SetPosition(_startPosition);
}
