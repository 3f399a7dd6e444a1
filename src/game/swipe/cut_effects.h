#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

/// A slash: once enabled it flies to its target, drawing the trail on its node, and then hides.
class CuttingFXScript : public Component {
public:
    Vec3 target{0};

private:
    void OnEnable() override;

    Routine Fly();
};

/// A stain of juice: each time it is enabled, the sprite renderer on its node fades in and later out.
class JuiceFXScript : public Component {
public:
    std::vector<Sprite> splatterSprites;
    Color fruitColor;
    /// From being enabled to the start of the fade-out.
    float VisibleSeconds = 3;
    float FadeOutSeconds = 0.5f;
    float FadeInSeconds = 0.1f;
    float FadeInAlpha = 0.5f;
    Ease FadeInEasing = Ease::Linear;
    Ease FadeOutEasing = Ease::Linear;

private:
    void OnEnable() override;
};
