/*
 * Looks through the slicable pieces below its node every CheckTime seconds and fades out those
 * that no joint is connected to. The joints are collected once at the start, but the pieces are
 * searched afresh each time because cuts create new ones. _fading remembers the bodies whose fade
 * has begun, so that a later check does not start it again.
 */
#include "game/pieces/slicable_hinge_joint_handler.h"

#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/hinge.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_tweens.h"
#include "engine/slicing/slicable.h"

void SlicableHingeJointHandler::OnStart() {
    _joints = GetNode().GetAllInChildren<HingeJoint2D>();
}

void SlicableHingeJointHandler::OnFrame() {
    if (!DestroyLoosePieces) return;
    _timer += Time::Delta();
    if (_timer < CheckTime) return;
    // The surplus is kept: at 0.12 with a CheckTime of 0.1, 0.02 counts towards the next check.
    _timer -= CheckTime;
    CheckPieces();
}

void SlicableHingeJointHandler::CheckPieces() {
    std::erase(_fading, nullptr);
    for (const Ref<Slicable>& piece : GetNode().GetAllInChildren<Slicable>()) {
        const Ref<Body2D> body = piece->GetNode().Get<Body2D>();
        if (!body || IsHeld(body) || std::ranges::count(_fading, body) > 0) continue;
        _fading.push_back(body);
        FadeOut(piece->GetNode());
    }
}

bool SlicableHingeJointHandler::IsHeld(Ref<Body2D> body) const {
    return std::ranges::any_of(_joints,
                               [&](const auto& joint) { return joint && joint->ConnectedBody() == body; });
}

void SlicableHingeJointHandler::FadeOut(Ref<Node> piece) {
    const Ref<MeshRenderer> renderer = piece->Get<MeshRenderer>();
    // The fade has to start opaque, whatever alpha the material was set up with.
    TransparentMaterial.color.a = 1;
    renderer->material = TransparentMaterial;
    Tweens::FadeMaterial(renderer, 0, FadeSpeed).OnComplete({piece, &Node::Destroy});
}
