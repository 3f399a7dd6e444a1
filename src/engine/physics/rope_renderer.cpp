/*
 * Draws a hinge's rope as a straight ribbon with round caps, from the pivot to the held point at
 * the node's depth. Nothing is drawn for a pin or without a connected body.
 */
#include "engine/physics/rope_renderer.h"

#include "engine/physics/hinge.h"
#include "engine/scene/node.h"

void RopeRenderer::Draw(DrawList& list, const Camera&) const {
    const Ref<HingeJoint2D> hinge = GetNode().Get<HingeJoint2D>();
    if (!hinge || !hinge->IsLive() || !hinge->HasRope() || !hinge->ConnectedBody()) return;
    const float z = GetNode().Position().z;
    const RibbonPoint ends[] = {{.position = Vec3(hinge->Pivot(), z), .width = width, .u = 0},
                                {.position = Vec3(hinge->HeldPoint(), z), .width = width, .u = 1}};
    // The ends are already in world space.
    list.SetTransform(Mat4(1));
    list.AddRibbon(material, ends, /*closed=*/false, /*roundCaps=*/true);
}
