#pragma once

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

class Liquid;

/// An outlet that sprays drops into a `Liquid` along its node's right axis, on game time.
class FluidSpawner : public Component {
public:
    /// When empty, the scene's first.
    Ref<Liquid> liquid;
    /// A drop's radius in world units. In a pool a drop fills about four times its square.
    float particleSize = 0.06f;
    Color fillColor;
    /// Seconds between shots; it may be far shorter than a frame.
    float delayBetweenParticles = 0.004f;
    float speed = 4;
    /// Degrees to either side of the axis.
    float spread = 25;

    /// Shoots `count` drops at a time until stopped. A spray that is under way keeps its rhythm.
    void StartSpawning(int count);
    void StopSpawning() { _dropsPerShot = 0; }
    bool IsSpawning() const { return _dropsPerShot > 0; }

    /// For the frame loop.
    void Advance();

private:
    void OnCreate() override;
    void OnDisable() override { StopSpawning(); }

    void Shoot();

    RandomSource _random;
    int _dropsPerShot = 0;
    float _untilShot = 0;
};
