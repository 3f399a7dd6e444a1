/*
 * Carries local bounds into world space through the node's transform.
 */
#include "engine/render/renderer.h"

#include "engine/scene/node.h"

Bounds Renderer::WorldBounds() const {
    return LocalBounds().Transformed(GetNode().LocalToWorld());
}
