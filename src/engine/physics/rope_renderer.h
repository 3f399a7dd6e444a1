#pragma once

#include "engine/render/renderer.h"

/// Draws the rope of the `HingeJoint2D` on its node, for as long as that holds a body. A pin needs no
/// renderer of its own: a sprite on the hinge's node shows it.
class RopeRenderer final : public Renderer {
public:
    /// In world units.
    float width = 0.12f;

    void Draw(DrawList& list, const Camera& camera) const override;
};
