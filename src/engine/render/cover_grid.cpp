#include "engine/render/cover_grid.h"

#include <glm/common.hpp>

namespace {

/// One less than a row has bits, so that no shift is by the whole word.
constexpr float MostColumns = 63;
/// A software rasteriser works in blocks of this side.
constexpr float SideStep = 16;

std::uint64_t BitsOf(int first, int end) {
    return end > first ? (std::uint64_t{1} << end) - (std::uint64_t{1} << first) : 0;
}

}  // namespace

CoverGrid::CoverGrid(Vec2 size)
    : _size(glm::max(size, 1.0f)),
      _side(std::ceil(_size.x / MostColumns / SideStep) * SideStep),
      _rows(static_cast<std::size_t>(std::ceil(_size.y / _side))) {}

CoverGrid::Range CoverGrid::CellsTouching(const Rect& area) const {
    const Rect inside = area.Intersection({{}, _size});
    return inside.IsEmpty() ? Range() : Range{glm::floor(inside.min / _side), glm::ceil(inside.max / _side)};
}

Rect CoverGrid::AreaOf(const Range& cells) const {
    return {Vec2(cells.first) * _side, glm::min(Vec2(cells.end) * _side, _size)};
}

void CoverGrid::Cover(const Rect& area) {
    // A pixel is painted when its centre is within a shape.
    constexpr float Slack = 0.25f;
    const Rect reach{area.min - Slack, area.max + Slack};
    Range cells = CellsTouching(area);
    const Rect touched = AreaOf(cells);
    cells.first += glm::ivec2(glm::lessThan(touched.min, reach.min));
    cells.end -= glm::ivec2(glm::greaterThan(touched.max, reach.max));
    for (int y = cells.first.y; y < cells.end.y; ++y) _rows[y] |= BitsOf(cells.first.x, cells.end.x);
}

bool CoverGrid::IsCovered(const Rect& area) const {
    const Range cells = CellsTouching(area);
    const std::uint64_t bits = BitsOf(cells.first.x, cells.end.x);
    return std::all_of(_rows.begin() + cells.first.y, _rows.begin() + cells.end.y,
                       [bits](std::uint64_t row) { return (row & bits) == bits; });
}
