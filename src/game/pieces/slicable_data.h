#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/physics/contacts.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

/// The game's data on a cuttable object; its pieces carry copies. A piece flung far away counts as cut.
class SlicableData : public Component, public CollisionListener2D {
public:
    static constexpr float FlungDistanceSquared = 1500;

    /// Of its juice in the blender.
    Gradient ParticleColors;
    /// Of the splash when it is cut.
    Gradient SplashParticleColors;
    bool DisableBlenderParticleColor = false;
    float LiquidParticlesMultiplier = 1;
    /// By the player's slicer.
    int CutCount = 0;

    bool WobbleEnabled = false;
    float WobbleDuration = 0.2f;
    Vec3 WobbleAmount{1};
    int Vibrato = 10;
    float Elasticity = 1;
    /// The squared speed that an impact must exceed.
    float WobbleOnImpactThresholdVelocity = 1;

    /// The kind of fruit, for the level editor.
    int CustomId = 0;

    // Not read.
    int CrushCount = 0;

    void Wobble();

    /// Its area has been reported, and must not be again.
    bool IsCounted() const { return _counted; }
    /// Also makes it uncuttable, so that no piece of it can be reported either.
    void MarkCounted();

private:
    void OnCreate() override;
    void OnStart() override { Wobble(); }
    void OnFrame() override;
    void OnDestroy() override { _tween.Kill(); }
    void OnCollisionEnter2D(const Collision2D& collision) override;

    Tween _tween;
    /// Set during a wobble.
    std::optional<Vec3> _restScale;
    bool _counted = false;
};

/// The area of the node's polygon collider in local space; nothing when it has none.
std::optional<double> AreaOf(const Node& node);

/// Instantiates a cuttable object, with or without its outline.
Node& PlaceCutObject(const Template& cutObject, const Placement& placement, bool keepOutline);
