/*
 * Turns contacts with pieces into progress, and both pieces and progress into juice. A first
 * contact of a small enough piece reports its area at once, while `DestroyObject` waits before it
 * removes the piece and sets off the effects. Level progress comes back through `SpawnLiquid`,
 * which reuses the colour and direction remembered from the last contact. Both ways of spraying
 * end in `Spray` and `ProlongSpray`, which share one timer that `OnFrame` runs down to stop the
 * outlets.
 */
#include "game/blender/shedder_destroyer.h"

#include "engine/effects/fluid_spawner.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/effects/audio_player_manager.h"
#include "game/level/double_time_tap.h"
#include "game/level/game_events.h"
#include "game/pieces/slicable_data.h"

namespace {

/// Makes up for crumbs that never arrive.
constexpr float AreaBonus = 1.05f;
constexpr int BitsPerPiece = 30;
constexpr float ParticlesPerArea = 3;
constexpr float ShortestSpray = 0.04f;
constexpr float SplashGap = 0.05f;

// The limits themselves fall to the weaker side: exactly 4 is medium and exactly 1.5 is light.
Impact ImpactOf(float area) {
    return area > 4 ? Impact::Heavy : area > 1.5f ? Impact::Medium : Impact::Light;
}

}  // namespace

void ShedderDestroyer::OnStart() {
    _audio = Find<AudioPlayerManager>();
    // Its button is hidden until the first cut.
    _doubleTime = Find<DoubleTimeTap>(Include::Inactive);
    _shreddingWait = CutDelay;
    if (TryGetService(_evMan)) _evMan->Connect<OnLevelProgress>({this, &ShedderDestroyer::SpawnLiquid});
    for (const Ref<FluidSpawner>& outlet : LiquidSprinklers)
        _sprinklersRotation.push_back(outlet->GetNode().Angle());
    if (!LiquidSprinklers.empty()) _lastPos = _startPos = LiquidSprinklers.front()->GetNode().Position();
}

void ShedderDestroyer::OnFrame() {
    // Below zero the outlets have been stopped already, so they are not stopped again every frame.
    if (_liquidTimer < 0) return;
    _liquidTimer -= Time::Delta();
    if (_liquidTimer > 0) return;
    for (const Ref<FluidSpawner>& outlet : LiquidSprinklers) outlet->StopSpawning();
}

void ShedderDestroyer::OnCollisionEnter2D(const Collision2D& collision) {
    const Ref<SlicableData> piece = collision.node->Get<SlicableData>();
    if (!piece || piece->IsCounted()) return;
    // Remembered before the size test, so a piece that is still too large also colours and aims
    // the spray of the next progress.
    _lastCol = piece->ParticleColors;
    _lastDirection = Normalized(collision.body->Velocity());
    _lastPos = collision.point;

    const double area = AreaOf(*collision.node).value_or(0);
    // A large piece leaves here unmarked, so it can still be counted at a later contact, when it
    // is smaller.
    if (area >= LargestArea) return;
    const double reported = area * AreaBonus;
    // Marked before the wait, because the piece can touch again until it is removed. An area of 2
    // is reported as 2.1, and the effects get that raised figure too.
    piece->MarkCounted();
    StartRoutine(DestroyObject(piece, _lastPos, _lastDirection, static_cast<float>(reported)));
    _evMan->Send(ProgressUpdatedEvent{.Area = reported});
}

Routine ShedderDestroyer::DestroyObject(Ref<SlicableData> piece, Vec2 point, Vec2 direction, float area) {
    co_await Seconds(_shreddingWait);
    // Something else may have removed the piece during the wait; its area has been reported by
    // then, but the effects are dropped.
    if (!piece || piece->IsDoomed()) co_return;

    piece->GetNode().Destroy();
    _evMan->Send(SpliceDestroyedEvent());
    ActivateLiquid(piece->ParticleColors, direction, area, piece->LiquidParticlesMultiplier);
    ActivatePieces(piece->ParticleColors);
    NativePlugin::HapticImpact(ImpactOf(area));
    _evMan->Send(EmitParticlesEvent{
        .Point = Vec3(point, 0),
        .ColorGradient = piece->DisableBlenderParticleColor ? Gradient() : piece->ParticleColors,
        .Amount = static_cast<int>(std::ceil(area * ParticlesPerArea)),
    });
}

void ShedderDestroyer::ActivatePieces(const Gradient& colors) {
    if (PieceSprinkler) PieceSprinkler->Emit(BitsPerPiece, colors.Evaluate(Random().Value()));
}

void ShedderDestroyer::ActivateLiquid(const Gradient& colors, Vec2 direction, float size, float multiplier) {
    if (UseProgressBasedLiquid || LiquidSprinklers.empty()) return;
    // Anything above 0.95 counts the same, so large pieces cannot swell the spray further.
    size = std::clamp(size, 0.01f, 0.95f);
    Spray(colors, direction,
          LiquidParticleSize + (ObjectSizeAffectsParticleSize ? size * SizeMultiplier : 0));

    // The more fruits in the scene, the shorter each piece's spray: 0.15 seconds shared by 3
    // fruits gives 0.05. The lower limit of 1 prevents a division by zero.
    float seconds = LiquidPlayTime * multiplier / static_cast<float>(std::max(_fruitsInScene, 1));
    if (ObjectSizeAffectsParticlePlayTime) seconds += size * PlayTimeMultiplier;
    const float pace = _doubleTime && _doubleTime->IsDoubleTime() ? 2 : 1;
    ProlongSpray(seconds * pace, ShortestSpray * pace);
}

void ShedderDestroyer::SpawnLiquid(const OnLevelProgress& progress) {
    // The event's colour serves only until a colour is known; from then on contacts alone change
    // it.
    if (!_lastCol) _lastCol = progress.Color;
    // Leaving here keeps `_lastProgress` as it was, so the next spray makes up for this rise.
    if (!_lastCol) return;
    if (progress.Position) {
        _lastPos = _startPos + Vec2(progress.Position->x / 2, 0);
        _lastDirection = Normalized(Random().InsideUnitCircle());
    }
    for (const Ref<FluidSpawner>& outlet : LiquidSprinklers) outlet->GetNode().SetPosition(Vec3(_lastPos, 0));
    Spray(*_lastCol, _lastDirection, LiquidParticleSize);

    // Events carry totals, so the spray is timed by the difference: from 0.2 to 0.5 is 0.3, which
    // gives 0.045 seconds with the default settings.
    const float rise = progress.ProgressDecimal - std::exchange(_lastProgress, progress.ProgressDecimal);
    ProlongSpray(rise * LiquidPlayTime * ProgressLiquidMultiplier, ShortestSpray);
    if (_audio) PlayBlendingSounds();
}

void ShedderDestroyer::Spray(const Gradient& colors, Vec2 direction, float particleSize) {
    for (std::size_t i = 0; i < LiquidSprinklers.size(); ++i) {
        const Ref<FluidSpawner> outlet = LiquidSprinklers[i];
        // Needs the angles that `OnStart` stored in the same order; an outlet added later has
        // none, and `at` throws.
        outlet->GetNode().SetAngle(AngleOf(direction) - _sprinklersRotation.at(i));
        outlet->particleSize = particleSize;
        outlet->fillColor = colors.Evaluate(Random().Value());
        outlet->StartSpawning(1);
    }
}

void ShedderDestroyer::ProlongSpray(float seconds, float atLeast) {
    // Adds to what is left: 0.1 and 0.045 make 0.145. After a pause the timer is slightly
    // negative, and the minimum keeps the spray visible.
    _liquidTimer = std::max(atLeast, _liquidTimer + seconds);
}

void ShedderDestroyer::PlayBlendingSounds() {
    _audio->StartBlenderSlicing();
    if (Scenes::TimeSinceLoad() <= _lastSplashPlayed + SplashGap) return;
    _audio->PlayBlendingSplash();
    // The random part is stored ahead of time, so together with `SplashGap` the next splash waits
    // between 0.06 and 0.15 seconds.
    _lastSplashPlayed = Scenes::TimeSinceLoad() + Random().Range(0.01f, 0.1f);
}
