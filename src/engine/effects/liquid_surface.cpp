/*
 * Turns drops into a triangle mesh by summing one bump per drop on a grid and cutting the grid
 * where the sum crosses SurfaceLevel. The constructor sizes the grid, adds the bumps, shades the
 * samples and then traces the rows. Shading has to wait for the last bump, since it divides the
 * summed colours by the final heights, and it must precede tracing, since corners copy the sample
 * colours.
 */
#include "engine/effects/liquid_surface.h"

#include <array>

#include <glm/common.hpp>

namespace {

// Lengths are in radii of a drop. A bump widens and flattens in a crowd, which levels a pool's surface.
constexpr float LoneWidth = 3.6f;
constexpr float CrowdedWidth = 6.5f;
constexpr float CrowdedHeight = 0.19f;
constexpr float CellWidth = 1;
/// A bump is longer along its way by this share for each unit of speed, which joins a stream up.
constexpr float StretchPerSpeed = 0.13f;
constexpr float MaxStretch = 2.2f;

constexpr float SurfaceLevel = 0.6f;
/// How steeply the sum falls at the surface, for each radius.
constexpr float EdgeSlope = 0.33f;
constexpr float MaxCells = 100'000;
/// Beyond the rim this many cells share one quad.
constexpr int MaxRun = 4;

/// The rim reaches from the surface to this height; the glow fades over this many cells.
constexpr float RimLevel = 1.05f;
constexpr float GlowCells = 16;
constexpr float RimLight = 0.3f;
constexpr float GlowLight = 0.16f;

/// Keeps the part of a convex polygon where `side` is not negative. `kept` needs room for one more corner.
template <class Corner, class Side>
std::span<const Corner> Clip(std::span<const Corner> corners, std::span<Corner> kept, Side side) {
    // Walks the outline once, keeping corners on the right side and adding a point wherever an
    // edge changes sides. The result is a view into `kept`, so it lasts only until that buffer is
    // reused.
    std::size_t count = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Corner& a = corners[i];
        const Corner& b = corners[(i + 1) % corners.size()];
        if (side(a) >= 0) kept[count++] = a;
        if ((side(a) >= 0) == (side(b) >= 0)) continue;
        // The sides differ here, so the divisor is not zero. Values of 0.3 and -0.1 put the cut at
        // t = 0.75.
        const float t = side(a) / (side(a) - side(b));
        // A corner that no drop reaches has no colour of its own.
        const Vec4 color = a.height == 0 ? b.color : b.height == 0 ? a.color : Lerp(a.color, b.color, t);
        kept[count++] = {Lerp(a.position, b.position, t), Lerp(a.height, b.height, t), color};
    }
    return kept.first(count);
}

}  // namespace

LiquidSurface::LiquidSurface(std::span<const Drop> drops, const Rect& view, float pixel) {
    if (drops.empty()) return;
    const auto [smallest, largest] = std::ranges::minmax(drops, {}, &Drop::radius);
    // The margin is the reach of the widest, longest bump, so no outline is cut off except by the
    // view.
    const Rect area = BoundsOf(drops, largest.radius * CrowdedWidth * MaxStretch).Intersection(view);
    if (area.IsEmpty()) return;

    // The cell grows when the area would need too many: 40 by 30 units with a radius of 0.06 gives
    // sqrt(1200 / 100000), about 0.11.
    _cell = std::max(smallest.radius * CellWidth, std::sqrt(area.Width() * area.Height() / MaxCells));
    // Whole multiples of the cell keep the samples at fixed places in the world while the area
    // moves, so the outline does not shimmer as long as the cell size holds.
    _origin = glm::floor(area.min / _cell) * _cell;
    // Three more make up for the origin's rounding down, the cut fraction, and a grid having one
    // more sample than cells.
    _columns = static_cast<int>(area.Width() / _cell) + 3;
    _rows = static_cast<int>(area.Height() / _cell) + 3;
    // The edge fades out over about one and a half pixels. The clamp keeps this level below
    // SurfaceLevel, which AddPolygon needs for its division.
    _fadedLevel =
        SurfaceLevel - std::clamp(1.5f * EdgeSlope * pixel / smallest.radius, 0.01f, SurfaceLevel / 2);
    _samples.resize(static_cast<std::size_t>(_columns * _rows));

    for (const Drop& drop : drops) AddBump(drop);
    Shade();
    for (int y = 0; y + 1 < _rows; ++y) TraceRow(y);
}

void LiquidSurface::AddBump(const Drop& drop) {
    const float crowded = glm::smoothstep(0.1f, 0.7f, drop.crowding);
    const float width = drop.radius * Lerp(LoneWidth, CrowdedWidth, crowded) / _cell;
    // Blends the reciprocals, so the peak falls from 1 for a lone drop to 0.19 in a crowd, passing
    // about 0.32 halfway.
    const float peak = 1 / Lerp(1.0f, 1 / CrowdedHeight, crowded * crowded);
    const float stretch =
        std::min(MaxStretch, 1 + StretchPerSpeed * glm::length(drop.velocity) * (1 - crowded));
    const Vec2 along = Normalized(drop.velocity);
    const float shortening = 1 - 1 / (stretch * stretch);
    const Vec4 color(drop.color.r, drop.color.g, drop.color.b, drop.color.a);

    const Vec2 center = (drop.position - _origin) / _cell;
    // Clamping to the grid leaves an empty range for a bump that lies wholly outside it.
    const glm::ivec2 low = glm::max(glm::ivec2(glm::ceil(center - width * stretch)), 0);
    const glm::ivec2 high =
        glm::min(glm::ivec2(glm::floor(center + width * stretch)), {_columns - 1, _rows - 1});
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 offset = (Vec2(x, y) - center) * (1 / width);
            const float ahead = glm::dot(offset, along);
            // Distance along the way counts for less. A stretch of 2 gives a shortening of 0.75,
            // so a point two widths ahead yields 1 - 4 + 3 = 0, the bump's end.
            const float inside = 1 - glm::dot(offset, offset) + ahead * ahead * shortening;
            if (inside <= 0) continue;
            // The cube brings both height and slope to zero at the end, so bumps join without a
            // crease.
            const float height = peak * inside * inside * inside;
            Sample& sample = At(x, y);
            sample.height += height;
            sample.color += color * height;
        }
    }
}

void LiquidSurface::Shade() {
    // Light enters from above and spreads a little to the sides as it sinks.
    std::vector<float> above(static_cast<std::size_t>(_columns) + 2, 1);
    // One extra entry at each end stays at 1, so the outermost columns can read two neighbours and
    // are lit from the side.
    std::vector<float> here = above;
    for (int y = _rows - 1; y >= 0; --y) {
        for (int x = 0; x < _columns; ++x) {
            Sample& sample = At(x, y);
            float& glow = here[static_cast<std::size_t>(x) + 1] = 1;
            // Empty samples pass on full light, and skipping them avoids dividing by a zero height
            // below.
            if (sample.height == 0) continue;
            // The rows are stored one entry to the right, so these three are columns x - 1, x and
            // x + 1 of the row above.
            const float* const over = &above[static_cast<std::size_t>(x)];
            const float depth = Clamp01((sample.height - SurfaceLevel) / (RimLevel - SurfaceLevel));
            // Deep inside, each row keeps 15/16 of the light, which leaves about a third after 16
            // rows.
            glow = Lerp(1.0f, (over[0] + over[1] + over[2]) / 3 * (1 - 1 / GlowCells), depth);

            // Positive where the liquid thins out upwards, so the rim light falls on edges that
            // face up.
            const float rise = sample.height - (y + 1 < _rows ? At(x, y + 1).height : 0);
            const float rim = (1 - depth) * Clamp01(rise / (EdgeSlope / 2));
            sample.color /= sample.height;
            sample.color =
                Lerp(sample.color, Vec4(1, 1, 1, sample.color.a), GlowLight * glow + RimLight * rim);
        }
        above.swap(here);
    }
}

LiquidSurface::Corner LiquidSurface::CornerAt(int x, int y) {
    return {_origin + Vec2(x, y) * _cell, At(x, y).height, At(x, y).color};
}

void LiquidSurface::TraceRow(int y) {
    const auto lowest = [&](int x) { return std::min(At(x, y).height, At(x, y + 1).height); };
    const auto isDeep = [&](int x) { return x < _columns && lowest(x) >= RimLevel; };
    const auto isEmpty = [&](int x) { return std::max(At(x, y).height, At(x, y + 1).height) <= _fadedLevel; };
    for (int x = 0, end = 1; end < _columns; x = end++) {
        // Nothing in this cell would rise above the faded level, so it needs no triangles.
        if (isEmpty(x) && isEmpty(end)) continue;
        while (end % MaxRun != 0 && isDeep(x) && isDeep(end) && isDeep(end + 1)) ++end;
        // By now `end` may have passed several deep cells, stopping at a multiple of MaxRun at the
        // latest: from x = 5 one quad can reach column 8.
        const std::array cell{CornerAt(x, y), CornerAt(end, y), CornerAt(end, y + 1), CornerAt(x, y + 1)};
        if (std::min(lowest(x), lowest(end)) >= SurfaceLevel) {
            AddPolygon(cell);
        } else {
            TraceEdge(cell);
        }
    }
}

// Splits the cell into two triangles, because heights vary evenly across a triangle and each level
// then crosses it in one straight cut.
void LiquidSurface::TraceEdge(std::span<const Corner, 4> cell) {
    const auto overSurface = [](const Corner& corner) { return corner.height - SurfaceLevel; };
    const auto underSurface = [](const Corner& corner) { return SurfaceLevel - corner.height; };
    const auto overFaded = [this](const Corner& corner) { return corner.height - _fadedLevel; };
    std::array<Corner, 4> first;
    std::array<Corner, 8> second;
    for (const std::array<Corner, 3>& half :
         {std::array{cell[0], cell[1], cell[2]}, {cell[0], cell[2], cell[3]}}) {
        AddPolygon(Clip<Corner>(half, first, overSurface));
        // This is the fading band outside the surface. `first` can be reused because AddPolygon
        // has already copied its corners, but the second cut needs its own buffer, as it reads
        // from the first.
        AddPolygon(Clip<Corner>(Clip<Corner>(half, first, underSurface), second, overFaded));
    }
}

void LiquidSurface::AddPolygon(std::span<const Corner> corners) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const auto& [position, height, color] : corners) {
        // Opaque from the surface inwards, down to zero at the faded level.
        const float cover = Clamp01((height - _fadedLevel) / (SurfaceLevel - _fadedLevel));
        _vertices.push_back({Vec3(position, 0), Vec2(0), {color.r, color.g, color.b, color.a * cover}});
    }
    // A fan from the first corner, which suits convex polygons: four corners starting at 10 give
    // 10, 11, 12 and 10, 12, 13. Fewer than three corners give no triangle.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        _indices.insert(_indices.end(), {first, first + i - 1, first + i});
    }
}
