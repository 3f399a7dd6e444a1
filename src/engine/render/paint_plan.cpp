/*
 * Saves filling by going through items from front to back with a grid of what opaque paint already
 * covers. `Add` drops hidden items, passes small, lit or repeating ones on whole, and gives the
 * rest to `Trim`. That cuts their slabs into patches of like cells, leaves out covered and clear
 * ones, and marks opaque ones as covered for whatever lies behind. The grid carries over from pass
 * to pass. Strokes only refer to points and indices, which stay in the list or in `_trimmed`.
 */
#include "engine/render/paint_plan.h"

#include <ranges>

#include <glm/common.hpp>

namespace {

// Shares of the target.
constexpr float SmallestTrimmedShare = 0.012f;
// On a target of 1000 by 1000 pixels, items are trimmed from an area of 12000, and 45000 counts as
// large.
constexpr float LargeShare = 0.045f;

constexpr TextureSurvey::Texel Clear{};
constexpr TextureSurvey::Texel White{255, 255, 255, 255};

float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

TextureSurvey::Finding Survey(const Texture* texture, const Rect& uv) {
    // Plain colour counts as an opaque white texture, so its whole area can become even patches.
    if (!texture) return {White, true};
    const TextureSurvey* survey = texture->Survey();
    // Without a survey no single colour is known, but a texture that is opaque throughout can
    // still hide what is behind it.
    return survey ? survey->Of(uv) : TextureSurvey::Finding{.opaque = texture->IsOpaque()};
}

}  // namespace

PaintPlan::PaintPlan(const DrawList& list, Vec2 size, Sprite::Wait wait)
    : _list(list), _size(size), _wait(wait), _cover(size) {}

std::vector<PaintPlan::Stroke> PaintPlan::Add(const DrawList::Pass& pass) {
    std::vector<Stroke> strokes;
    // What is painted last lies on top, so it comes first here and can hide the others. The
    // strokes are turned round again at the end.
    for (const DrawList::Item& item : std::views::reverse(pass.items)) {
        Stroke whole{.item = &item,
                     .points = std::span(_list.Points()).subspan(item.firstPoint, item.pointCount),
                     .indices = std::span(_list.Indices()).subspan(item.firstIndex, item.indexCount)};
        // Comes before `TextureAt`, so no texture is requested for a hidden item.
        if (IsHidden(whole)) continue;
        whole.texture = item.material.sprite.TextureAt(item.spriteScale, _wait);
        // These items are painted whole and add nothing to the cover.
        if (item.area < SmallestTrimmedShare * _size.x * _size.y || item.material.lit ||
            item.material.repeat) {
            strokes.push_back(std::move(whole));
        } else {
            Trim(whole, strokes);
        }
    }
    std::ranges::reverse(strokes);
    return strokes;
}

Rect PaintPlan::ShownArea(const DrawList::Item& item) const {
    const Rect all{{}, _size};
    if (!item.clip) return all;
    return all.Intersection(
        {glm::round(item.clip->min * _list.Resolution()), glm::round(item.clip->max * _list.Resolution())});
}

bool PaintPlan::IsHidden(const Stroke& whole) const {
    // Starts inside out, so that the first point sets both corners.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const DrawList::Point& point : whole.points) {
        // Such a point has no usable place on the target, so the item's bounds are unknown and it
        // is hidden only if the whole target is covered.
        if (point.position.w <= 0) return IsAllCovered();
        const Vec2 pixel = point.PixelIn(_size);
        bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
    }
    return _cover.IsCovered(bounds.Intersection(ShownArea(*whole.item)));
}

bool PaintPlan::IsLarge(float area) const {
    return area >= LargeShare * _size.x * _size.y;
}

/// Adds what is left of the item, and then covers what it hides.
void PaintPlan::Trim(const Stroke& whole, std::vector<Stroke>& strokes) {
    struct Part {
        Slab slab;
        Rect area;
        TextureSurvey::Finding finding;
    };
    std::vector<Part> parts;
    std::vector<std::uint32_t> others;
    float evenArea = 0;
    float slabArea = 0;
    // Where the next indices form no slab, just one triangle is set aside, so a slab can still be
    // found right after it.
    for (auto left = whole.indices; !left.empty();) {
        const std::optional<Slab> slab = left.size() >= Slab::IndexCount
                                             ? Slab::From(whole.points, left.first<Slab::IndexCount>(), _size)
                                             : std::nullopt;
        if (!slab) {
            others.insert(others.end(), left.begin(), left.begin() + 3);
            left = left.subspan(3);
            continue;
        }
        left = left.subspan(Slab::IndexCount);
        slabArea += AreaOf(slab->Area());
        const Rect shown = slab->Area().Intersection(ShownArea(*whole.item));
        for (const auto& [cells, finding] : PatchesOf(*slab, shown, whole.texture.get())) {
            // Cells can stick out over the slab or the clip, so their area is cut back to what is
            // shown.
            parts.push_back({*slab, _cover.AreaOf(cells).Intersection(shown), finding});
            if (finding.color) evenArea += AreaOf(parts.back().area);
        }
    }

    // A deque does not move its elements when it grows at the end, so `rest` survives the second
    // call, and the spans in earlier strokes stay valid.
    Triangles& rest = _trimmed.emplace_back();
    Triangles& even = _trimmed.emplace_back();
    if (!others.empty()) {
        // Copies all the points, so that the old indices still fit; `AddPart` appends after them.
        // These triangles were not examined, so the set is not opaque.
        rest = {{whole.points.begin(), whole.points.end()},
                std::move(others),
                whole.item->area - slabArea,
                false};
    }
    for (const auto& [slab, area, finding] : parts) {
        // The even patches are judged by their total area, since together they make one stroke.
        if (finding.color && IsLarge(evenArea)) {
            even.AddPart(slab, area, finding);
        } else {
            // Leaves the colour out: these patches are painted with the texture, which would
            // otherwise count twice.
            rest.AddPart(slab, area, {.opaque = finding.opaque});
        }
        // Waits until the patches of all the item's slabs are known. Covering earlier would let a
        // slab hide a later one of the same item, which is painted over it.
        if (finding.opaque && slab.IsTintOpaque()) _cover.Cover(area);
    }
    for (const auto& [triangles, texture] : {std::pair(&rest, whole.texture), {&even, nullptr}}) {
        if (triangles->indices.empty()) continue;
        strokes.push_back({whole.item, texture, triangles->points, triangles->indices,
                           IsLarge(triangles->area), triangles->opaque});
    }
}

/// Joins like cells into runs, and a run to the patch below it where they are equally wide.
std::vector<PaintPlan::Patch> PaintPlan::PatchesOf(const Slab& slab, const Rect& shown,
                                                   const Texture* texture) const {
    const auto findingAt = [&](int x, int y) {
        // Covered cells are reported as clear, so that `addRun` leaves out both kinds.
        if (_cover.IsCovered(x, y)) return TextureSurvey::Finding{Clear};
        return Survey(texture, slab.UvOf(_cover.AreaOf({{x, y}, {x + 1, y + 1}}).Intersection(shown)));
    };
    std::vector<Patch> patches;
    const auto addRun = [&](const Patch& run) {
        if (run.finding.color == Clear) return;
        for (Patch& below : std::views::reverse(patches)) {
            // Looks for a patch that ends at the run's right edge and starting row. A run from (2,
            // 5) to (6, 6) extends a patch from (2, 3) to (6, 5), if their findings match, to end
            // at (6, 6).
            if (below.cells.end != glm::ivec2(run.cells.end.x, run.cells.first.y)) continue;
            if (below.cells.first.x != run.cells.first.x || below.finding != run.finding) break;
            below.cells.end = run.cells.end;
            return;
        }
        patches.push_back(run);
    };
    const auto [first, end] = _cover.CellsTouching(shown);
    for (int y = first.y; y < end.y; ++y) {
        // Starts as clear, so `addRun` discards it if the first cell differs before it has any
        // cells.
        Patch run{.finding = {Clear}};
        for (int x = first.x; x < end.x; ++x) {
            if (const TextureSurvey::Finding finding = findingAt(x, y); finding != run.finding) {
                addRun(run);
                run = {{{x, y}}, finding};
            }
            run.cells.end = {x + 1, y + 1};
        }
        addRun(run);
    }
    return patches;
}

/// A colour that was found is worked into the tint, to stand for the texture.
void PaintPlan::Triangles::AddPart(const Slab& slab, const Rect& part,
                                   const TextureSurvey::Finding& finding) {
    const auto first = static_cast<std::uint32_t>(points.size());
    for (const Vec2& corner : {part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}}) {
        DrawList::Point& point = points.emplace_back(slab.PointAt(corner));
        // Adding 127 rounds to the nearest value: 200 times 150 gives 118, where the exact result
        // is 117.65. A factor of 255 changes nothing.
        for (std::size_t c = 0; finding.color && c < point.color.size(); ++c)
            point.color[c] = static_cast<std::uint8_t>((point.color[c] * (*finding.color)[c] + 127) / 255);
    }
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    area += AreaOf(part);
    // One part that is not opaque makes the whole set count as not opaque.
    opaque &= finding.opaque && slab.IsTintOpaque();
}
