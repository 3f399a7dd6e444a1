/*
 * Declares the component that turns burst requests into particles, with its target systems and the
 * settings they share.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/level/game_events.h"

class ParticleSystem;

/// Plays the bursts that `EmitParticlesEvent` asks for.
class ParticleEmitter : public Component {
public:
    std::vector<Ref<ParticleSystem>> Particles;
    Ref<ParticleSystem> SmallParticles;
    float ParticleAmountMultiplier = 1;
    // When set, the event's amount and the multiplier have no effect.
    bool PlayParticleSystemInsteadOfBurstEmit = false;

    void ResetParticles();

private:
    void OnStart() override;

    void OnEmitParticles(const EmitParticlesEvent& event);
    void Burst(ParticleSystem& system, const EmitParticlesEvent& event) const;
};
