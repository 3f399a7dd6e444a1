#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

struct Bitmap;

/// Knows where a picture is opaque and where it is of one colour, without looking at its pixels again.
class TextureSurvey {
public:
    using Texel = std::array<std::uint8_t, 4>;

    /// What is certain about a part of a picture.
    struct Finding {
        /// Set when the part is of one colour, which may be clear.
        std::optional<Texel> color;
        bool opaque = false;

        bool operator==(const Finding&) const = default;
    };

    explicit TextureSurvey(const Bitmap& pixels);

    /// About every pixel that filtering can reach from within these texture coordinates.
    Finding Of(const Rect& uv) const;

private:
    Vec2 _size;
    int _columns;
    std::vector<Finding> _tiles;
};
