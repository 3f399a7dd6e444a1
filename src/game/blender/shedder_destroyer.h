#pragma once

#include <optional>
#include <vector>

#include "engine/physics/contacts.h"
#include "game/framework_names.h"

class AudioPlayerManager;
class DoubleTimeTap;
class FluidSpawner;
class ParticleSystem;
class SlicableData;

/// The blender's bottom. It reports the area of a small piece that touches it, once, shreds the piece and
/// sprays juice. A larger piece stays until the blender's slicer has made it smaller.
class ShedderDestroyer : public Component, public CollisionListener2D {
public:
    static constexpr double LargestArea = 12;

    /// Each sprays along the piece's direction, less the angle at which it was placed.
    std::vector<Ref<FluidSpawner>> LiquidSprinklers;
    Ref<ParticleSystem> PieceSprinkler;
    /// Read once, at the start.
    float CutDelay = 0.05f;
    float LiquidPlayTime = 0.15f;
    float LiquidParticleSize = 0.06f;

    /// The spray follows rises of the progress rather than single pieces.
    bool UseProgressBasedLiquid = true;
    float ProgressLiquidMultiplier = 1;

    // For the spray of single pieces.
    bool ObjectSizeAffectsParticlePlayTime = false;
    float PlayTimeMultiplier = 1;
    bool ObjectSizeAffectsParticleSize = false;
    float SizeMultiplier = 1;

    void SetFruitsInScene(int count) { _fruitsInScene = count; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    Routine DestroyObject(Ref<SlicableData> piece, Vec2 point, Vec2 direction, float area);
    void ActivatePieces(const Gradient& colors);
    void ActivateLiquid(const Gradient& colors, Vec2 direction, float size, float multiplier);
    void SpawnLiquid(const OnLevelProgress& progress);
    void Spray(const Gradient& colors, Vec2 direction, float particleSize);
    void ProlongSpray(float seconds, float atLeast);
    void PlayBlendingSounds();

    IEventManager* _evMan = nullptr;
    Ref<DoubleTimeTap> _doubleTime;
    Ref<AudioPlayerManager> _audio;
    float _shreddingWait = 0;
    int _fruitsInScene = 1;

    /// Of each outlet at the start, in degrees.
    std::vector<float> _sprinklersRotation;
    Vec2 _startPos{0};
    Vec2 _lastPos{0};
    Vec2 _lastDirection{0};
    std::optional<Gradient> _lastCol;
    float _lastProgress = 0;
    float _liquidTimer = 0;
    float _lastSplashPlayed = 0;
};
