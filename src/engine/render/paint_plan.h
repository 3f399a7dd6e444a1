#pragma once

#include <deque>

#include "engine/render/cover_grid.h"
#include "engine/render/draw_list.h"
#include "engine/render/slab.h"
#include "engine/render/texture_survey.h"

/// Works out how to paint one target of a draw list with the least filling of pixels, which is what a frame
/// costs in software. The picture stays the same, but what lies behind opaque rectangles is left out, and so
/// are the clear parts of large sprites; their parts of one colour are painted without the texture.
class PaintPlan {
public:
    /// Triangles with one look. They last as long as the plan and the list.
    struct Stroke {
        const DrawList::Item* item = nullptr;
        /// Null for plain colour.
        std::shared_ptr<Texture> texture;
        std::span<const DrawList::Point> points;
        std::span<const std::uint32_t> indices;
        /// So large that a draw call of its own costs less than a needless texture or blending.
        bool large = false;
        bool opaque = false;
    };

    /// `size` is the target's, in real pixels.
    PaintPlan(const DrawList& list, Vec2 size, Sprite::Wait wait);

    /// The strokes of a pass in painting order. The passes must be given from the last to the first.
    std::vector<Stroke> Add(const DrawList::Pass& pass);
    /// Nothing that is painted before the passes given so far would show.
    bool IsAllCovered() const { return _cover.IsCovered({{}, _size}); }

private:
    /// Cells of a slab that are alike.
    struct Patch {
        CoverGrid::Range cells;
        TextureSurvey::Finding finding;
    };
    struct Triangles {
        std::vector<DrawList::Point> points;
        std::vector<std::uint32_t> indices;
        float area = 0;
        bool opaque = true;

        void AddPart(const Slab& slab, const Rect& part, const TextureSurvey::Finding& finding);
    };

    Rect ShownArea(const DrawList::Item& item) const;
    bool IsHidden(const Stroke& whole) const;
    bool IsLarge(float area) const;
    void Trim(const Stroke& whole, std::vector<Stroke>& strokes);
    std::vector<Patch> PatchesOf(const Slab& slab, const Rect& shown, const Texture* texture) const;

    const DrawList& _list;
    Vec2 _size;
    Sprite::Wait _wait;
    CoverGrid _cover;
    std::deque<Triangles> _trimmed;
};
