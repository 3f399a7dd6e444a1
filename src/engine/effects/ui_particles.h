#pragma once

#include "engine/ui/graphic.h"

/// Shows the `ParticleSystem` of its node as part of a canvas, in the canvas's units: confetti over a screen.
class UiParticles : public Graphic {
public:
    UiParticles() { hitTarget = false; }

    void Draw(DrawList& list, const Mat4& transform, Color tint) const override;

private:
    void OnCreate() override;
};
