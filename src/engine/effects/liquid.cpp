/*
 * Joins the drop solver to the scene's clock, walls and camera. Advance collects the walls near
 * the drops, moves the drops, then removes those that fell too low; Draw builds a new surface mesh
 * from them and lays bubbles on top. Both return early without drops, because BoundsOf reads the
 * first one.
 */
#include "engine/effects/liquid.h"

#include "engine/core/time.h"
#include "engine/effects/effects.h"
#include "engine/effects/liquid_surface.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace {

/// Further than a drop or a wall travels in a frame.
constexpr float WallSearchMargin = 3;

constexpr int DropsPerBubble = 29;
constexpr float BubbleOpacity = 0.4f;
/// A bubble fades in between this crowding and that of a pool.
constexpr float BubbleCrowding = 0.85f;

// Unprojects the four viewport corners at the distance of `place` and bounds them, so the result
// also covers what a tilted camera sees there.
Rect ViewOf(const Camera& camera, Vec3 place) {
    const float distance = camera.WorldToViewportPoint(place).z;
    std::vector<Vec3> corners;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        corners.push_back(camera.ViewportToWorldPoint({corner, distance}));
    }
    const Bounds bounds = Bounds::Around(corners);
    return {bounds.min, bounds.max};
}

void DrawBubbles(DrawList& list, std::span<const Drop> drops) {
    int count = 0;
    for (const Drop& drop : drops) {
        if (!drop.bubble) continue;
        // Bubble sizes cycle through 0.6, 0.9 and 1.2 times the drop's radius.
        const float radius = drop.radius * (0.6f + 0.3f * static_cast<float>(count++ % 3));
        // Crowding of 0.85 hides a bubble, 0.925 shows it at half strength, and 1 or more in full.
        const float shown = Clamp01((drop.crowding - BubbleCrowding) / (1 - BubbleCrowding));
        list.AddQuad(
            {.sprite = Effects::DotSprite(), .color = Colors::White.WithAlpha(BubbleOpacity * shown)},
            {drop.position - radius, drop.position + radius});
    }
}

}  // namespace

void Liquid::Add(Drop drop) {
    if (std::ssize(Drops()) >= maxDrops) return;
    // Drops refused above are not counted, so each 29th accepted drop is a bubble.
    drop.bubble = ++_added % DropsPerBubble == 0;
    _solver.Add(drop);
}

void Liquid::Clear() {
    _solver = {};
}

void Liquid::Advance() {
    if (Drops().empty()) return;
    const Rect reach = BoundsOf(Drops(), WallSearchMargin);
    _solver.Advance(Time::Delta(), Physics2D::Gravity(), Physics2D::ShapesIn(reach, wallLayers));
    _solver.RemoveBelow(lowestY);
}

void Liquid::Draw(DrawList& list, const Camera& camera) const {
    if (Drops().empty()) return;
    const Vec3 place = GetNode().Position();
    Mat4 atDepth(1);
    // Only the depth comes from the node, as the drops' x and y are already in world space.
    atDepth[3].z = place.z;
    list.SetTransform(atDepth);

    const LiquidSurface surface(Drops(), ViewOf(camera, place), 1 / list.PixelsPerUnit());
    list.AddTriangles(material, surface.Vertices(), surface.Indices());
    DrawBubbles(list, Drops());
}
