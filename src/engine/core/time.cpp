/*
 * Keeps three running clocks in one file-wide state and moves them together once a frame. Advance
 * gives the raw frame time to the host clock, that time or zero to the unscaled clock, and then
 * derives the game step from the unscaled one, so those calls must stay in order. The getters read
 * what the last Advance left, so the clocks stand still between frames.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace {

constexpr float LongestGameFrame = 0.1f;
constexpr float SmoothingWeight = 0.2f;
constexpr double DeadlineTolerance = 1e-5;

struct Timeline {
    float delta = 0;
    double now = 0;

    void Advance(float seconds) {
        delta = seconds;
        now += seconds;
    }
};

struct {
    Timeline game;
    Timeline unscaled;
    Timeline host;
    float smoothDelta = 1.0f / 60;
    float scale = 1;
    float fixedStep = 1.0f / 60;
    int targetFrameRate = 60;
    std::int64_t frameCount = 0;
    bool held = false;
} state;

const Timeline& Of(TimeBase base) {
    return base == TimeBase::Game ? state.game : state.unscaled;
}

}  // namespace

namespace Time {

float Delta(TimeBase base) {
    return Of(base).delta;
}

double Now(TimeBase base) {
    return Of(base).now;
}

bool HasReached(double deadline, TimeBase base) {
    return Now(base) + DeadlineTolerance >= deadline;
}

float SmoothDelta() {
    return state.smoothDelta;
}

std::int64_t FrameCount() {
    return state.frameCount;
}

float Scale() {
    return state.scale;
}

void SetScale(float scale) {
    // A negative scale becomes zero: game time can be stopped but not reversed by its scale.
    state.scale = std::max(0.0f, scale);
}

float FixedStep() {
    return state.fixedStep;
}

void SetFixedStep(float seconds) {
    state.fixedStep = std::max(0.001f, seconds);
}

int TargetFrameRate() {
    return state.targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    state.targetFrameRate = std::max(1, framesPerSecond);
}

void SetHeld(bool held) {
    state.held = held;
}

float HostDelta() {
    return state.host.delta;
}

double HostNow() {
    return state.host.now;
}

void Advance(float seconds) {
    ++state.frameCount;
    state.host.Advance(seconds);
    state.unscaled.Advance(state.held ? 0 : seconds);
    // The cap comes before the scale: a frame of 0.5 s at scale 2 moves game time by 0.1 * 2 = 0.2
    // s.
    state.game.Advance(std::min(state.unscaled.delta, LongestGameFrame) * state.scale);
    // Goes a fifth of the way to the new frame time: from 0.02, a frame of 0.07 s gives 0.03. It
    // reads the raw time, so holding does not pull the average to zero.
    state.smoothDelta += (std::min(seconds, LongestGameFrame) - state.smoothDelta) * SmoothingWeight;
}

}  // namespace Time
