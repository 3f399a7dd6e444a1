#include "engine/effects/liquid_solver.h"

#include <limits>

#include <glm/common.hpp>

namespace {

constexpr float MaxStepSeconds = 1.0f / 180;
constexpr float SizeVariation = 0.05f;
/// Two drops feel each other within this many times the sum of their radii.
constexpr float Reach = 2;
/// The sum of squared closeness around a drop in a pool at rest.
constexpr float RestDensity = 1.3f;
/// Acceleration for each unit of crowding and of radius; about half of what one step keeps stable.
constexpr float Stiffness = 0.8f / (MaxStepSeconds * MaxStepSeconds);
/// Pressure stops rising here, so that drops born inside a pool stir it and do not blow it apart.
constexpr float MaxSqueeze = 0.25f;
/// The slight pull that holds a stream together.
constexpr float MaxPull = 0.002f;
/// Keeps close drops from merging into one.
constexpr float CoreRepulsion = 0.05f;

// Rates, each a second.
constexpr float Viscosity = 9;
constexpr float ImpactDamping = 70;
constexpr float WallFriction = 3;
constexpr float PoolDrag = 1;
constexpr float ColorMixing = 3;
/// Left alone for this long, a pool has found its level, and a further drag comes in to still it.
constexpr float SettlingSeconds = 2;
constexpr float SettlingDrag = 14;

/// A wall that moves further than this in one call has jumped.
constexpr float MaxSweep = 1;
/// The liquid sleeps once no drop has moved further than this many radii in this time.
constexpr float RestDistance = 0.75f;
constexpr float RestSeconds = 0.5f;

/// The grid wraps around, so it serves any extent.
constexpr int GridSide = 64;

int CellIndex(int x, int y) {
    return (y & (GridSide - 1)) * GridSide + (x & (GridSide - 1));
}

float Pressure(const Drop& drop) {
    return std::clamp(drop.crowding - 1, -MaxPull, MaxSqueeze);
}

Rect BoundsOf(const ConvexShape& wall) {
    Rect bounds{wall.points.front(), wall.points.front()};
    for (const Vec2& corner : wall.points)
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    return {bounds.min - wall.radius, bounds.max + wall.radius};
}

/// How far the furthest corner would have to go to turn one shape into the other.
float Difference(const ConvexShape& a, const ConvexShape& b) {
    if (a.points.size() != b.points.size()) return std::numeric_limits<float>::max();
    float furthest = std::abs(a.radius - b.radius);
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        furthest = std::max(furthest, glm::distance(a.points[i], b.points[i]));
    }
    return furthest;
}

/// Where a wall has come from: the most similar of the earlier ones, or itself when it is new or has jumped.
const ConvexShape& OriginOf(const ConvexShape& wall, const std::vector<ConvexShape>& earlier) {
    const auto best = std::ranges::min_element(
        earlier, {}, [&wall](const ConvexShape& shape) { return Difference(shape, wall); });
    return best != earlier.end() && Difference(*best, wall) < MaxSweep ? *best : wall;
}

bool AreSame(const ConvexShape& a, const ConvexShape& b) {
    return Difference(a, b) < 1e-4f;
}

/// The way out of a wall from a point, and where on the wall's outline that leads.
struct Nearest {
    /// Negative inside.
    float distance;
    Vec2 normal;
    std::size_t edge;
    float alongEdge;
};

Nearest NearestOn(const ConvexShape& wall, Vec2 point) {
    const std::size_t count = wall.points.size();
    Nearest nearest{std::numeric_limits<float>::max()};
    bool inside = count > 2;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 edge = wall.points[i + 1 < count ? i + 1 : 0] - wall.points[i];
        const Vec2 offset = point - wall.points[i];
        const float along = Clamp01(glm::dot(offset, edge) / std::max(glm::dot(edge, edge), 1e-12f));
        const Vec2 away = offset - edge * along;
        if (Cross(edge, offset) < 0) inside = false;
        if (glm::dot(away, away) < nearest.distance) nearest = {glm::dot(away, away), away, i, along};
    }
    nearest.distance = std::sqrt(nearest.distance) * (inside ? -1.0f : 1.0f);
    if (std::abs(nearest.distance) > 1e-5f) {
        nearest.normal /= nearest.distance;
    } else {
        const Vec2 edge = wall.points[(nearest.edge + 1) % count] - wall.points[nearest.edge];
        nearest.normal = Normalized(Vec2(edge.y, -edge.x));
    }
    nearest.distance -= wall.radius;
    return nearest;
}

Vec2 ShiftAt(const Nearest& place, const ConvexShape& from, const ConvexShape& to) {
    const std::size_t next = (place.edge + 1) % to.points.size();
    return Lerp(to.points[place.edge] - from.points[place.edge], to.points[next] - from.points[next],
                place.alongEdge);
}

}  // namespace

Rect BoundsOf(std::span<const Drop> drops, float margin) {
    Vec2 low = drops.front().position;
    Vec2 high = low;
    for (const Drop& drop : drops) {
        low = glm::min(low, drop.position);
        high = glm::max(high, drop.position);
    }
    return {low - margin, high + margin};
}

void LiquidSolver::Add(Drop drop) {
    // Equal drops would line up along a floor so exactly that none could climb on another.
    const float variation = 1 + SizeVariation * (float(_drops.size() % 5) / 2 - 1);
    drop.radius = std::clamp(drop.radius, MinRadius, MaxRadius) * variation;
    _drops.push_back(drop);
    Wake();
}

void LiquidSolver::RemoveBelow(float y) {
    if (std::erase_if(_drops, [y](const Drop& drop) { return !(drop.position.y >= y); }) > 0) Wake();
}

void LiquidSolver::Wake() {
    _asleep = false;
    _undisturbedSeconds = 0;
    _watchedPositions.clear();
}

void LiquidSolver::Advance(float seconds, Vec2 gravity, std::vector<ConvexShape> walls) {
    if (seconds <= 0) return;
    if (gravity != _gravity || !std::ranges::equal(walls, _walls, AreSame)) Wake();
    if (_asleep) return;
    _gravity = gravity;

    std::vector<const ConvexShape*> origins;
    for (const ConvexShape& wall : walls) origins.push_back(&OriginOf(wall, _walls));

    const int steps = std::max(1, static_cast<int>(std::ceil(seconds / MaxStepSeconds - 0.05f)));
    const float stepSeconds = seconds / float(steps);
    for (int step = 0; step <= steps; ++step) {
        // Step 0 only frees the drops that were born inside a wall, before they can go deeper.
        if (step > 0) {
            FindPairs();
            // In this order: speeds shared while pressure is half applied would keep a pool stirring.
            ShareSpeed(stepSeconds);
            PressApart(stepSeconds);
            Move(stepSeconds);
        }
        for (std::size_t i = 0; i < walls.size(); ++i) {
            Collide(*origins[i], walls[i], float(step) / float(steps), steps, stepSeconds);
        }
    }
    _walls = std::move(walls);
    MixColors(seconds);
    WatchForRest(seconds);
}

void LiquidSolver::FindPairs() {
    float largestRadius = MinRadius;
    for (const Drop& drop : _drops) largestRadius = std::max(largestRadius, drop.radius);
    const float cellsPerUnit = 1 / (2 * Reach * largestRadius);

    _pairs.clear();
    _lastInCell.assign(GridSide * GridSide, -1);
    _earlierInCell.resize(_drops.size());
    for (std::uint32_t i = 0; i < _drops.size(); ++i) {
        Drop& drop = _drops[i];
        drop.crowding = 0;
        const glm::ivec2 cell = glm::floor(drop.position * cellsPerUnit);
        for (int around = 0; around < 9; ++around) {
            const int index = CellIndex(cell.x + around % 3 - 1, cell.y + around / 3 - 1);
            for (int j = _lastInCell[index]; j >= 0; j = _earlierInCell[j]) {
                Drop& other = _drops[j];
                const Vec2 offset = other.position - drop.position;
                const float reach = Reach * (drop.radius + other.radius);
                if (glm::dot(offset, offset) >= reach * reach) continue;
                const float distance = glm::length(offset);
                const float closeness = 1 - distance / reach;
                const float share = closeness * closeness / RestDensity;
                drop.crowding += share;
                other.crowding += share;
                _pairs.push_back(
                    {i, std::uint32_t(j), distance > 0 ? offset / distance : Vec2(1, 0), closeness});
            }
        }
        int& last = _lastInCell[CellIndex(cell.x, cell.y)];
        _earlierInCell[i] = last;
        last = int(i);
    }
}

void LiquidSolver::ShareSpeed(float seconds) {
    for (const Pair& pair : _pairs) {
        Vec2& first = _drops[pair.first].velocity;
        Vec2& second = _drops[pair.second].velocity;
        const Vec2 relative = second - first;
        const Vec2 impact = pair.direction * glm::dot(relative, pair.direction);
        const Vec2 change = (impact * ImpactDamping + relative * Viscosity) * (pair.closeness * seconds);
        first += change;
        second -= change;
    }
}

void LiquidSolver::PressApart(float seconds) {
    for (const Pair& pair : _pairs) {
        Drop& first = _drops[pair.first];
        Drop& second = _drops[pair.second];
        const float core = CoreRepulsion * std::max(0.0f, pair.closeness - 0.5f);
        const float push =
            (Pressure(first) + Pressure(second) + core) * Stiffness * std::min(first.radius, second.radius);
        const Vec2 change = pair.direction * (push * pair.closeness * seconds);
        first.velocity -= change;
        second.velocity += change;
    }
}

void LiquidSolver::Move(float seconds) {
    const float drag = PoolDrag + SettlingDrag * Clamp01(_undisturbedSeconds / SettlingSeconds - 1);
    for (Drop& drop : _drops) {
        drop.velocity += _gravity * seconds;
        drop.velocity *= 1 - drag * Clamp01(2 * drop.crowding - 1) * seconds;
        // No further than its radius in a step: that is what keeps a drop from passing through a wall.
        const float maxSpeed = drop.radius / MaxStepSeconds;
        if (glm::dot(drop.velocity, drop.velocity) > maxSpeed * maxSpeed) {
            drop.velocity = glm::normalize(drop.velocity) * maxSpeed;
        }
        drop.position += drop.velocity * seconds;
    }
}

void LiquidSolver::Collide(const ConvexShape& from, const ConvexShape& to, float progress, int steps,
                           float seconds) {
    _sweptWall = to;
    for (std::size_t i = 0; i < to.points.size(); ++i) {
        _sweptWall.points[i] = Lerp(from.points[i], to.points[i], progress);
    }
    const Rect bounds = BoundsOf(_sweptWall);
    for (Drop& drop : _drops) {
        if (!Rect{bounds.min - drop.radius, bounds.max + drop.radius}.Contains(drop.position)) continue;
        const Nearest nearest = NearestOn(_sweptWall, drop.position);
        if (nearest.distance >= drop.radius) continue;
        drop.position += nearest.normal * (drop.radius - nearest.distance);

        const Vec2 wallVelocity = ShiftAt(nearest, from, to) / (seconds * float(steps));
        Vec2 relative = drop.velocity - wallVelocity;
        relative -= nearest.normal * std::min(0.0f, glm::dot(relative, nearest.normal));
        drop.velocity = wallVelocity + relative * (1 - WallFriction * seconds);
    }
}

void LiquidSolver::MixColors(float seconds) {
    for (const Pair& pair : _pairs) {
        Color& first = _drops[pair.first].color;
        Color& second = _drops[pair.second].color;
        const float share = std::min(0.5f, ColorMixing * pair.closeness * seconds);
        const Color before = first;
        first = Lerp(first, second, share);
        second = Lerp(second, before, share);
    }
}

void LiquidSolver::WatchForRest(float seconds) {
    _undisturbedSeconds += seconds;
    _watchedSeconds += seconds;
    if (!_watchedPositions.empty()) {
        if (_watchedSeconds < RestSeconds) return;
        _asleep = std::ranges::equal(_drops, _watchedPositions, [](const Drop& drop, Vec2 before) {
            return glm::distance(drop.position, before) < RestDistance * drop.radius;
        });
    }
    _watchedSeconds = 0;
    _watchedPositions.clear();
    for (const Drop& drop : _drops) _watchedPositions.push_back(drop.position);
}
