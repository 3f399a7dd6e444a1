#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

/// Slides its node each time it is enabled.
class MoveUI : public Component {
public:
    /// In world space, from where the node stands.
    Vec2 Movement;
    float MovementDuration = 0;
    Ease MovementEasing = Ease::OutQuad;

private:
    void OnEnable() override;
};
