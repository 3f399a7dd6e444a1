#pragma once

#include <optional>
#include <span>

#include "engine/render/draw_list.h"

/// Two triangles that make an upright rectangle on the screen, with an upright picture and at most a vertical
/// gradient. It can be cut along whole pixels and look the same.
class Slab {
public:
    static constexpr std::size_t IndexCount = 6;

    /// Empty when the triangles are anything else. `targetSize` is in real pixels.
    static std::optional<Slab> From(std::span<const DrawList::Point> points,
                                    std::span<const std::uint32_t, IndexCount> indices, Vec2 targetSize);

    /// In real pixels, like the arguments below.
    const Rect& Area() const { return _area; }
    bool IsTintOpaque() const { return _low.color[3] == 255 && _high.color[3] == 255; }
    Rect UvOf(const Rect& part) const;
    DrawList::Point PointAt(Vec2 pixel) const;

private:
    Vec2 UvAt(Vec2 pixel) const;

    Rect _area;
    Vec2 _targetSize;
    /// The bottom left and top right corners.
    DrawList::Point _low;
    DrawList::Point _high;
};
