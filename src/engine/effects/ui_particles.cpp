/*
 * Draws the node's particle system through the canvas transform, after switching it to node space
 * and keeping cameras from drawing it too.
 */
#include "engine/effects/ui_particles.h"

#include "engine/effects/particle_system.h"
#include "engine/scene/node.h"

void UiParticles::OnCreate() {
    auto& system = GetNode().GetOrAdd<ParticleSystem>();
    system.worldSpace = false;
    system.drawnByCameras = false;
}

void UiParticles::Draw(DrawList& list, const Mat4& transform, Color tint) const {
    list.SetTransform(transform);
    GetNode().Get<ParticleSystem>()->DrawParticles(list, color * tint);
}
