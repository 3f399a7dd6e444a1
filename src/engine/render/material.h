#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/render/sprite.h"

/// How a surface looks. A value: share one by copying it, and each renderer can then change its own.
struct Material {
    /// Empty for plain colour.
    Sprite sprite;
    Color color;
    /// Shaded by its normals, and hiding other lit surfaces through the depth buffer.
    bool lit = false;
    /// The strength of a lit surface's highlight, 0..1.
    float gloss = 0.3f;
    /// Adds its light to what lies behind it.
    bool additive = false;
    /// Tiles the sprite outside 0..1, at the price of a draw call. A texture offset implies it.
    bool repeat = false;
    Vec2 textureOffset{0};
    Vec2 textureScale{1};
    /// Makes a mesh's colours a mask: their red, green and blue say how much of each of these shows.
    std::optional<std::array<Color, 3>> channelColors;

    /// "_Color" is `color`; "_ColorR", "_ColorG" and "_ColorB" are the channel colours. Others throw.
    void SetColor(std::string_view name, Color value);

    bool operator==(const Material&) const = default;
};
