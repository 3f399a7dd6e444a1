/*
 * Moves live effects on by a frame and supplies the seeds and shapes that effects share. Spawners
 * advance before liquids, so drops shot in a frame already move in it.
 */
#include "engine/effects/effects.h"

#include "engine/core/failures.h"
#include "engine/effects/fluid_spawner.h"
#include "engine/effects/liquid.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/find.h"

namespace {

template <class Effect>
void AdvanceAll() {
    for (const Ref<Effect>& effect : FindLive<Effect>()) Guarded(effect, [&] { effect->Advance(); });
}

}  // namespace

std::uint64_t Effects::NextSeed() {
    static std::uint64_t count = 0;
    // The count fills the upper 32 bits, which leaves seeds 2^32 apart.
    return ++count << 32;
}

Sprite Effects::DotSprite() {
    // Built on the first call; later calls return the same sprite.
    static const Sprite dot = Sprite::FromSvg(R"(<svg width="32" height="32" viewBox="0 0 32 32">
        <circle cx="16" cy="16" r="15" fill="#fff"/></svg>)");
    return dot;
}

Sprite Effects::StripSprite() {
    static const Sprite strip = Sprite::FromSvg(R"(<svg width="32" height="32" viewBox="0 0 32 32">
        <rect x="2" y="2" width="28" height="28" rx="7" fill="#fff"/></svg>)");
    return strip;
}

void Effects::Advance() {
    AdvanceAll<ParticleSystem>();
    AdvanceAll<FluidSpawner>();
    AdvanceAll<Liquid>();
}
