#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

/// Draws the rings of the `PolygonCollider2D` on its node, just above the node's mesh.
class OutlineRenderer final : public Component {
public:
    Color color;
    /// In local space.
    float width = 0.06f;
};
