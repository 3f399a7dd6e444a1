#pragma once

#include "engine/render/renderer.h"

/// Draws the world canvas on its node, which adds it.
class WorldCanvasRenderer final : public Renderer {
public:
    void Draw(DrawList& list, const Camera& camera) const override;
};

/// Draws every overlay canvas into a screen pass.
void DrawOverlayCanvases(DrawList& list);
