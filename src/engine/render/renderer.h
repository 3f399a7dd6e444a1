#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

class Camera;

/// Something in the world that cameras draw while it is live and on one of their layers. Renderers are
/// painted by rising sorting order, then from far to near, then from old to new.
class Renderer : public Component {
public:
    int sortingOrder = 0;
    /// At quality level 1, a drop shadow falls on everything of a lower sorting order.
    bool castsShadow = false;
    Material material;

    /// Adds its triangles. The list's transform is the node's; set the identity to draw in world space.
    /// It is called any number of times a frame, or not at all, so it must not advance anything.
    virtual void Draw(DrawList& list, const Camera& camera) const = 0;

    /// By default the node's origin.
    virtual Bounds LocalBounds() const { return {}; }
    virtual Bounds WorldBounds() const;
};
