#pragma once

#include "engine/effects/liquid_solver.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

/// Drops that fall with the 2D gravity, pool, pour, and are drawn as one smooth body. They live in world
/// space at the node's depth and move on game time. A `FluidSpawner` adds them.
class Liquid : public Renderer {
public:
    /// The solid 2D colliders that hold the liquid; it does not push back. Keep pieces that fall about off
    /// these layers, and make walls at least as thick as a drop is wide.
    LayerMask wallLayers;
    /// No more are added while this many live.
    int maxDrops = 700;
    /// Drops that fall below this height are gone.
    float lowestY = -40;

    void Add(Drop drop);
    void Clear();
    const std::vector<Drop>& Drops() const { return _solver.Drops(); }
    bool IsAsleep() const { return _solver.IsAsleep(); }

    /// For the frame loop.
    void Advance();
    void Draw(DrawList& list, const Camera& camera) const override;

private:
    void OnDisable() override { Clear(); }

    LiquidSolver _solver;
    int _added = 0;
};
