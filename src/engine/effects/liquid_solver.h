#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

struct Drop {
    Vec2 position{0};
    Vec2 velocity{0};
    float radius = 0.06f;
    Color color;
    /// How closely others surround it: 0 alone, about 1 inside a pool.
    float crowding = 0;
};

/// Something solid, in world space: a convex polygon with anticlockwise corners, or one point with a radius.
struct LiquidWall {
    std::vector<Vec2> corners;
    float radius = 0;

    bool operator==(const LiquidWall&) const = default;
};

/// Moves drops as one body of liquid: crowded drops press each other apart, and neighbours share their
/// speed and their colour. A pool that has come to rest costs nothing until something disturbs it.
class LiquidSolver {
public:
    static constexpr float MinRadius = 0.04f;
    static constexpr float MaxRadius = 0.25f;

    const std::vector<Drop>& Drops() const { return _drops; }
    /// The radius is brought into the range above.
    void Add(Drop drop);
    void RemoveBelow(float y);
    void RemoveFirst(std::size_t count);

    /// A wall that has moved a little since the last call sweeps the drops along with it.
    void Advance(float seconds, Vec2 gravity, std::vector<LiquidWall> walls);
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
    void Interact(float seconds);
    void Move(float seconds);
    void Collide(const LiquidWall& from, const LiquidWall& to, float progress, int steps, float seconds);
    void MixColors(float seconds);
    void WatchForRest(float seconds);

    std::vector<Drop> _drops;
    std::vector<LiquidWall> _walls;
    Vec2 _gravity{0};

    bool _asleep = false;
    float _watchedSeconds = 0;
    std::vector<Vec2> _watchedPositions;

    // Working space, kept between steps.
    std::vector<Pair> _pairs;
    std::vector<int> _lastInCell;
    std::vector<int> _earlierInCell;
    LiquidWall _sweptWall;
};
