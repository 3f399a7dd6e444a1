#pragma once

#include <span>

#include "engine/physics/collider_3d.h"
#include "engine/scene/node.h"

struct RaycastHit3D {
    Ref<Collider3D> collider;
    Vec3 point{0};
    float distance = 0;
};

/// The 3D simulation: just enough for things to fall, tumble and land. It runs on game time.
namespace Physics3D {

inline const Vec3 Gravity{0, -9.81f, 0};

/// Fills `hits` with the nearest live colliders along the ray, nearest first, and returns how many.
int Raycast(const Ray& ray, std::span<RaycastHit3D> hits, float maxDistance, LayerMask layers = {});

/// Moves the bodies on by one frame and delivers trigger entries. For the frame loop.
void Advance();

}  // namespace Physics3D
