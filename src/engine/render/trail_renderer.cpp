/*
 * Remembers where the node has been and draws a ribbon through it. OnFrame drops expired marks and
 * adds one when the node has moved far enough from the newest; Draw runs from the node back to the
 * oldest mark.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"

void TrailRenderer::OnFrame() {
    std::erase_if(_marks, [this](const Mark& mark) { return Time::Now() - mark.time > time; });
    const Vec3 position = GetNode().Position();
    if (_marks.empty() || glm::distance(_marks.back().position, position) >= minVertexDistance) {
        _marks.push_back({position, Time::Now()});
    }
}

void TrailRenderer::Draw(DrawList& list, const Camera&) const {
    std::vector<RibbonPoint> ribbon;
    float length = 0;
    const auto extend = [&](Vec3 position) {
        if (!ribbon.empty()) length += glm::distance(ribbon.back().position, position);
        ribbon.push_back({.position = position, .u = length});
    };
    // The node may have moved since this frame's mark.
    extend(GetNode().Position());
    for (auto mark = _marks.rbegin(); mark != _marks.rend(); ++mark) extend(mark->position);
    // A node that has stood still would otherwise cause a division by zero below.
    if (length <= 0) return;

    for (RibbonPoint& point : ribbon) {
        // Points 1 and then 3 units apart get 0, 0.25 and 1.
        point.u /= length;
        point.width = width * widthCurve.Evaluate(point.u);
        point.color = colors.Evaluate(point.u);
    }
    list.SetTransform(Mat4(1));
    list.AddRibbon(material, ribbon, /*closed=*/false, /*roundCaps=*/true);
}
