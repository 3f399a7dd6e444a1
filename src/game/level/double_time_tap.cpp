/*
 * Speeds the level up while a press is held, changing the global time scale, the physics step and
 * the rotator speeds together, whether the press arrives as a pointer callback or is polled each
 * frame.
 */
#include "game/level/double_time_tap.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/level/game_play_handler.h"
#include "game/level/physics_steps.h"
#include "game/pieces/obstacles.h"

void DoubleTimeTap::StartDoubleTime() {
    SetTouching(true);
    Time::SetScale(TimeScale);
    Time::SetFixedStep(PhysicsSteps::DoubleTime);
}

void DoubleTimeTap::StopDoubleTime() {
    SetTouching(false);
    Time::SetScale(1);
    Time::SetFixedStep(PhysicsSteps::Normal);
}

void DoubleTimeTap::SetTouching(bool touching) {
    // Repeated starts or stops end here, so the factors stay paired: a speed of 90 becomes 180 and
    // then 90 again, not 360.
    if (std::exchange(_touching, touching) == touching) return;
    for (const Ref<Rotator>& rotator : Rotators) {
        if (rotator) rotator->Speed *= touching ? 2.0f : 0.5f;
    }
}

void DoubleTimeTap::OnFrame() {
    if (UseButton || GamePlayHandler::GameState != GameStateEnum::Playing) return;
    if (Input::PointerPressed() && !_touching) {
        const Vec2 point = Cam->ScreenToWorldPoint(Vec3(Input::PointerPosition(), 0));
        if (Physics2D::OverlapPoint(point, TapLayer)) StartDoubleTime();
    } else if (Input::PointerReleased() && _touching) {
        StopDoubleTime();
    }
}
