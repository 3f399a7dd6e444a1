#pragma once

#include <optional>

#include "engine/render/renderer.h"

/// Draws its material's sprite as a rectangle in the node's x-y plane.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite, std::optional<Vec2> localSize = std::nullopt) : size(localSize) {
        material.sprite = std::move(sprite);
    }

    /// In local units; by default the sprite's size over `pixelsPerUnit`.
    std::optional<Vec2> size;
    /// Sprite pixels to a local unit. A sprite with a border is sliced, and its border keeps this scale.
    float pixelsPerUnit = 100;
    /// Where the node's origin lies in the rectangle, 0..1 from the bottom left.
    Vec2 pivot{0.5f};

    void Draw(DrawList& list, const Camera& camera) const override;
    Bounds LocalBounds() const override;

private:
    Rect Area() const;
};
