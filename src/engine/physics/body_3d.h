#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class BoxCollider3D;

/// Makes its node fall and tumble, in the shape of the `Collider3D` beside it. It lands on the solid
/// boxes that have no body; bodies pass through each other. A copy carries on with the same motion.
class Body3D final : public Component {
public:
    Vec3 velocity{0};
    /// Degrees a second about each world axis.
    Vec3 angularVelocity{0};
    float gravityScale = 1;
    /// The share of its spin that it loses in a second, roughly.
    float angularDrag = 0;
    float friction = 0.4f;
    float bounciness = 0.2f;

    /// One step against the scene's boxes. Returns the triggers that it entered. For the simulation.
    std::vector<Ref<BoxCollider3D>> Step(float seconds, std::span<const Ref<BoxCollider3D>> boxes);

private:
    struct Hull;

    void OnEnable() override { _triggersInside.clear(); }

    Hull WorldHull() const;
    /// Returns the shift that lifts the body out of the box.
    Vec3 LandOn(const BoxCollider3D& box, const Hull& hull, float seconds);
    /// Keeps the point at `arm` from the centre from sinking into a face, or sliding along it.
    void StopAt(Vec3 arm, Vec3 normal, float inertia);

    std::vector<Ref<BoxCollider3D>> _triggersInside;
};
