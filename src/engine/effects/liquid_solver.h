#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/physics/collider.h"

struct Drop {
    Vec2 position{0};
    Vec2 velocity{0};
    float radius = 0.06f;
    Color color;
    /// How closely others surround it: 0 alone, about 1 inside a pool.
    float crowding = 0;
    /// Shows as a bubble while it is under the surface.
    bool bubble = false;
};

/// The rectangle around at least one drop, with a margin.
Rect BoundsOf(std::span<const Drop> drops, float margin);

/// Moves drops as one body of liquid: crowded drops press each other apart, and neighbours share their
/// speed and their colour. A pool that has come to rest costs nothing until something disturbs it.
class LiquidSolver {
public:
    static constexpr float MinRadius = 0.04f;
    static constexpr float MaxRadius = 0.25f;

    const std::vector<Drop>& Drops() const { return _drops; }
    /// The radius is brought into the range above, and varied a little.
    void Add(Drop drop);
    void RemoveBelow(float y);

    /// A wall that has moved a little since the last call sweeps the drops along with it.
    void Advance(float seconds, Vec2 gravity, std::vector<ConvexShape> walls);
    bool IsAsleep() const { return _asleep; }

private:
    struct Pair {
        std::uint32_t first;
        std::uint32_t second;
        /// From the first to the second.
        Vec2 direction;
        /// 1 on top of each other, 0 at the end of their reach.
        float closeness;
    };

    void Wake();
    void FindPairs();
    void ShareSpeed(float seconds);
    void PressApart(float seconds);
    void Move(float seconds);
    void Collide(const ConvexShape& from, const ConvexShape& to, float progress, int steps, float seconds);
    void MixColors(float seconds);
    void WatchForRest(float seconds);

    std::vector<Drop> _drops;
    std::vector<ConvexShape> _walls;
    Vec2 _gravity{0};

    bool _asleep = false;
    float _undisturbedSeconds = 0;
    float _watchedSeconds = 0;
    std::vector<Vec2> _watchedPositions;

    // Working space, kept between steps.
    std::vector<Pair> _pairs;
    std::vector<int> _lastInCell;
    std::vector<int> _earlierInCell;
    ConvexShape _sweptWall;
};
