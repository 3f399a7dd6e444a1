/*
 * Answers burst requests sent through the event manager and wipes the particles when the level
 * starts over. A request reaches either the small system or each system of the main list, and
 * `Burst` places, colours and fires them one by one.
 */
#include "game/blender/particle_emitter.h"

#include "engine/effects/particle_system.h"
#include "engine/scene/node.h"
#include "game/framework_names.h"

namespace {

void Reset(ParticleSystem& system) {
    system.Stop();
    system.Clear();
}

}  // namespace

void ParticleEmitter::OnStart() {
    IEventManager* events = nullptr;
    if (!TryGetService(events)) return;
    events->Connect<EmitParticlesEvent>({this, &ParticleEmitter::OnEmitParticles});
    events->Connect(GenericGameEvents::StartOverRequest, {this, &ParticleEmitter::ResetParticles});
}

void ParticleEmitter::ResetParticles() {
    for (const Ref<ParticleSystem>& system : Particles) Reset(*system);
    if (SmallParticles) Reset(*SmallParticles);
}

void ParticleEmitter::OnEmitParticles(const EmitParticlesEvent& event) {
    if (event.SmallParticles) {
        Burst(*SmallParticles, event);
    } else {
        for (const Ref<ParticleSystem>& system : Particles) Burst(*system, event);
    }
}

void ParticleEmitter::Burst(ParticleSystem& system, const EmitParticlesEvent& event) const {
    Node& node = system.GetNode();
    // With `MoveOnlyX` the system keeps its own height and depth, and only follows the point
    // sideways.
    node.SetPosition(event.MoveOnlyX ? Vec3(event.Point.x, node.Position().y, node.Position().z)
                                     : event.Point);
    system.startColor = event.ColorGradient;
    if (PlayParticleSystemInsteadOfBurstEmit) {
        system.Play();
    } else {
        // Rounded up, so a small multiplier still shows something: 5 at 0.5 gives 2.5, hence 3
        // particles.
        system.Emit(static_cast<int>(std::ceil(ParticleAmountMultiplier * static_cast<float>(event.Amount))));
    }
}
