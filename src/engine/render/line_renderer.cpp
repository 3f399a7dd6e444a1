/*
 * Measures the distance along the points in world space, then derives each point's width, colour
 * and texture position from it.
 */
#include "engine/render/line_renderer.h"

#include "engine/scene/node.h"

void LineRenderer::Draw(DrawList& list, const Camera&) const {
    std::vector<RibbonPoint> ribbon;
    float length = 0;
    for (const Vec3& point : WorldPoints()) {
        if (!ribbon.empty()) length += glm::distance(ribbon.back().position, point);
        ribbon.push_back({.position = point, .u = length});
    }
    // Also keeps the division below from dividing by zero when points coincide.
    if (length <= 0) return;
    for (RibbonPoint& point : ribbon) {
        const float along = point.u / length;
        point.width = Lerp(startWidth, endWidth, along);
        point.color = colors.Evaluate(along);
        // With points at 0, 1 and 4, the middle one has `along` 0.25; a `tileLength` of 2 gives it
        // a `u` of 0.5.
        point.u = tileLength > 0 ? point.u / tileLength : along;
    }
    // The points are in world space already, so the node's transform must not act again.
    list.SetTransform(Mat4(1));
    list.AddRibbon(material, ribbon, loop, roundCaps);
}

Bounds LineRenderer::WorldBounds() const {
    return Bounds::Around(WorldPoints());
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
    std::vector<Vec3> world = points;
    if (!worldSpace) {
        for (Vec3& point : world) point = GetNode().TransformPoint(point);
    }
    return world;
}
