#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

/// Divides a target into square cells, and remembers which of them lie behind something opaque.
class CoverGrid {
public:
    /// From `first` up to, but without, `end`.
    struct Range {
        glm::ivec2 first{0};
        glm::ivec2 end{0};
    };

    /// Sizes and areas are in real pixels.
    explicit CoverGrid(Vec2 size);

    Range CellsTouching(const Rect& area) const;
    Rect AreaOf(const Range& cells) const;

    /// Takes in the cells that lie wholly within the area.
    void Cover(const Rect& area);
    bool IsCovered(int x, int y) const { return _rows[y] >> x & 1; }
    bool IsCovered(const Rect& area) const;

private:
    Vec2 _size;
    float _side;
    /// One bit a cell.
    std::vector<std::uint64_t> _rows;
};
