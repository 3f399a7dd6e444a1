/*
 * Draws each ring of the collider's polygon, holes included, as a closed ribbon in local space,
 * built afresh from the current shape on every draw.
 */
#include "engine/slicing/outline_renderer.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

void OutlineRenderer::Draw(DrawList& list, const Camera&) const {
    const Ref<PolygonCollider2D> collider = GetNode().Get<PolygonCollider2D>();
    if (!collider) return;
    collider->Shape().ForEachRing([&](const Ring& ring) {
        std::vector<RibbonPoint> points;
        for (const Vec2& point : ring) points.push_back({Vec3(point, 0), width, color});
        list.AddRibbon(material, points, /*closed=*/true);
    });
}
