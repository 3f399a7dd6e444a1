/*
 * Turns elapsed game time into shots of drops for a Liquid, by a countdown that may fall due
 * several times in one frame.
 */
#include "engine/effects/fluid_spawner.h"

#include "engine/core/time.h"
#include "engine/effects/effects.h"
#include "engine/effects/liquid.h"
#include "engine/scene/find.h"

namespace {

// Keeps the countdown loop finite when the delay is zero or negative.
constexpr float ShortestDelay = 1e-4f;
constexpr float SlowestShare = 0.6f;

}  // namespace

void FluidSpawner::OnCreate() {
    _random.Seed(Effects::NextSeed());
    StopSpawning();
}

void FluidSpawner::StartSpawning(int count) {
    if (!IsSpawning()) _untilShot = 0;
    _dropsPerShot = count;
}

void FluidSpawner::Advance() {
    if (!IsSpawning()) return;
    if (!liquid) liquid = Find<Liquid>();
    if (!liquid) return;
    // What is left over carries into the next frame. From 0, a frame of 0.016 s with a delay of
    // 0.005 shoots at -0.016, -0.011, -0.006 and -0.001, then leaves 0.004.
    for (_untilShot -= Time::Delta(); _untilShot < 0;
         _untilShot += std::max(delayBetweenParticles, ShortestDelay)) {
        for (int i = 0; i < _dropsPerShot; ++i) Shoot();
    }
}

void FluidSpawner::Shoot() {
    const Node& node = GetNode();
    const Vec2 direction = DirectionOf(node.Angle() + _random.Range(-spread, spread));
    liquid->Add({.position = Vec2(node.Position()) + _random.InsideUnitCircle() * (particleSize / 2),
                 .velocity = direction * speed * _random.Range(SlowestShare, 1.0f),
                 .radius = particleSize,
                 .color = fillColor});
}
