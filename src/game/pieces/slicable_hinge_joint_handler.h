#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

class Body2D;
class HingeJoint2D;

/// Fades out and removes the pieces below its node that none of the hinges below it holds any more.
class SlicableHingeJointHandler : public Component {
public:
    bool DestroyLoosePieces = true;
    float CheckTime = 0.1f;
    Material TransparentMaterial;
    /// The length of the fade, in seconds.
    float FadeSpeed = 0.15f;

private:
    void OnStart() override;
    void OnFrame() override;

    void CheckPieces();
    bool IsHeld(Ref<Body2D> body) const;
    void FadeOut(Ref<Node> piece);

    std::vector<Ref<HingeJoint2D>> _joints;
    std::vector<Ref<Body2D>> _fading;
    float _timer = 0;
};
