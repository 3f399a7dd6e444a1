#pragma once

#include "engine/render/renderer.h"

/// Draws the rings of the `PolygonCollider2D` on its node. Add it after the node's mesh renderer, with the
/// same sorting order, to draw on top of that. Without such a collider it draws nothing.
class OutlineRenderer final : public Renderer {
public:
    Color color;
    /// In local space.
    float width = 0.06f;

    void Draw(DrawList& list, const Camera& camera) const override;
};
