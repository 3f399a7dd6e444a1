#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vec2 point;
    /// Zero when the ray starts inside the collider.
    Vec2 normal;
    float distance = 0;
};

/// The 2D simulation. It advances in steps of `Time::FixedStep` on game time.
namespace Physics2D {

inline const Vec2 DefaultGravity{0, -9.81f};
inline constexpr int VelocityIterations = 8;
inline constexpr int PositionIterations = 3;

/// Survives scene loads.
Vec2 Gravity();
void SetGravity(Vec2 gravity);

/// All layers collide until told otherwise. Also holds for triggers, and survives scene loads.
void SetLayersCollide(int layerA, int layerB, bool collide);
bool LayersCollide(int layerA, int layerB);

// Queries see live colliders where their nodes are now, stepped or not.

/// A collider over the point: a solid one before a trigger, and then the newest.
Ref<Collider2D> OverlapPoint(Vec2 point, LayerMask layers = {});
/// The first solid collider along the segment.
std::optional<RaycastHit2D> Raycast(Vec2 from, Vec2 to, LayerMask layers = {});
/// The convex parts, in world space, of the solid colliders that reach into the box.
std::vector<ConvexShape> ShapesIn(const Rect& box, LayerMask layers = {});

/// Runs the steps that are due and delivers their contacts. For the frame loop.
void Advance();
/// For the engine, once every node is gone.
void Clear();

}  // namespace Physics2D
