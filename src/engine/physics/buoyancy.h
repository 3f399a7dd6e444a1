#pragma once

#include "engine/scene/component.h"

/// A liquid that fills the trigger collider on its node up to a level. Dynamic bodies less dense than the
/// liquid float in it.
class BuoyancyEffector2D final : public Component {
public:
    /// The height of the surface above the node, in its local space.
    float surfaceLevel = 0;
    float density = 2;
    float linearDrag = 5;
    float angularDrag = 1;

    /// Lifts and brakes what is in the liquid. For the simulation, before each step.
    void Apply() const;
};
