/*
 * Simulates and draws juice as a flat shape cut from a convex container. The container's ring is
 * taken into world space and cut at a level line, so the surface stays level when the node tilts.
 * `SurfaceHeight` finds the line whose area below matches the volume, and `Draw` cuts there,
 * replaces the straight surface with waves, and adds froth and bubbles. Turmoil, set to 1 by
 * `Stir`, fades in `OnFrame` and drives the speed, the wave height and the bubbles' opacity.
 */
#include "game/blender/juice_vessel.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace {

constexpr float LeastVisibleVolume = 0.03f;
constexpr float SettleSeconds = 1.1f;
constexpr int WaveSegments = 28;
constexpr float CalmWaveHeight = 0.04f;
constexpr float WildWaveHeight = 0.26f;
constexpr float FrothWidth = 0.14f;
constexpr int BubbleCount = 22;

/// The part of a convex ring below a height. Where it is cut, the cut is the edge from last to first point.
Ring PartBelow(const Ring& ring, float y) {
    Ring part;
    // Index of the point where the outline comes back below the line; it stays 0 when nothing is
    // cut, and the rotation then changes nothing.
    std::ptrdiff_t first = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec2 from = ring[i];
        const Vec2 to = ring[(i + 1) % ring.size()];
        if (from.y < y) part.push_back(from);
        if ((from.y < y) == (to.y < y)) continue;
        if (to.y < y) first = std::ssize(part);
        part.push_back(Lerp(from, to, (y - from.y) / (to.y - from.y)));
    }
    // For the square (0,0), (2,0), (2,2), (0,2) cut at y = 1, the loop gives (0,0), (2,0), (2,1),
    // (0,1) with `first` = 3. Rotating puts (0,1) in front and leaves (2,1) last, so the surface
    // runs from back to front, as `Draw` expects.
    std::ranges::rotate(part, part.begin() + first);
    return part;
}

float AreaBelow(const Ring& ring, float y) {
    const Ring part = PartBelow(ring, y);
    return part.empty() ? 0 : static_cast<float>(SignedArea(part));
}

void DrawBody(DrawList& list, const Polygon& body, const Gradient& colors) {
    const Rect bounds = body.Bounds();
    const auto vertex = [&](Vec2 point) {
        return Vertex{Vec3(point, 0), {}, colors.Evaluate((bounds.max.y - point.y) / bounds.Height())};
    };
    // The centroid is vertex 0 of a triangle fan, so outline point i becomes vertex i + 1.
    std::vector<Vertex> vertices{vertex(body.Centroid())};
    std::vector<std::uint32_t> indices;
    const auto count = static_cast<std::uint32_t>(body.outline.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        vertices.push_back(vertex(body.outline[i]));
        // The remainder closes the fan: with 4 points, the last triangle is 0, 4, 1.
        indices.insert(indices.end(), {0, i + 1, (i + 1) % count + 1});
    }
    list.AddSmoothTriangles({}, vertices, indices);
}

}  // namespace

void JuiceVessel::OnFrame() {
    _turmoil = std::max(0.0f, _turmoil - Time::Delta() / SettleSeconds);
    // The phase is summed up frame by frame, so a change of speed does not make the waves jump.
    _phase += Time::Delta() * Lerp(2.0f, 11.0f, _turmoil);
}

Ring JuiceVessel::WorldInside() const {
    Ring world;
    for (const Vec2& point : inside) world.push_back(GetNode().TransformPoint(Vec3(point, 0)));
    return world;
}

float JuiceVessel::CapacityBelow(float y) const {
    return AreaBelow(WorldInside(), y);
}

float JuiceVessel::SurfaceHeight() const {
    constexpr int Bisections = 14;
    const Polygon container{WorldInside()};
    float low = container.Bounds().min.y;
    float high = container.Bounds().max.y;
    // Halving works because the area grows with the height. Fourteen steps narrow a container 4
    // high to about 0.0002, and a volume above the capacity ends just under the top.
    for (int i = 0; i < Bisections; ++i) {
        const float middle = (low + high) / 2;
        (AreaBelow(container.outline, middle) < volume ? low : high) = middle;
    }
    return low;
}

std::vector<Vec2> JuiceVessel::Waves(Vec2 from, Vec2 to, float depth) const {
    // A fifth of the depth caps the waves, so shallow juice is not pierced by its own troughs: at
    // depth 0.5 the wild 0.26 becomes 0.1.
    const float height = std::min(Lerp(CalmWaveHeight, WildWaveHeight, _turmoil), depth / 5);
    std::vector<Vec2> points;
    // Both ends are left out, since the cut outline already holds them.
    for (int i = 1; i < WaveSegments; ++i) {
        const float t = static_cast<float>(i) / WaveSegments;
        const Vec2 point = Lerp(from, to, t);
        const float wave =
            0.7f * std::sin(point.x * 3.4f + _phase) + 0.3f * std::sin(point.x * 5.9f - _phase * 1.3f);
        // The root of the sine is 0 at both walls and 1 in the middle, which pins the waves to the
        // container's sides.
        points.emplace_back(point.x, point.y + wave * height * std::sqrt(std::sin(t * Pi)));
    }
    return points;
}

void JuiceVessel::Draw(DrawList& list, const Camera&) const {
    if (volume < LeastVisibleVolume) return;
    Polygon body{PartBelow(WorldInside(), SurfaceHeight())};
    if (body.outline.empty()) return;

    const float depth = body.Bounds().Height();
    std::vector<RibbonPoint> froth;
    // Running from the last point to the first, the waves can be appended and the outline still
    // closes in order. Both ends are passed by value before the loop adds points.
    for (const Vec2& point : Waves(body.outline.back(), body.outline.front(), depth)) {
        body.outline.push_back(point);
        froth.push_back({Vec3(point, 0), std::min(FrothWidth, depth / 2), FrothOf(colors)});
    }
    // The points are already in world space, so the node's own transform must not be applied
    // again.
    list.SetTransform(Mat4(1));
    DrawBody(list, body, colors);
    list.AddRibbon({}, froth, false, true);
    DrawBubbles(list, body);
}

void JuiceVessel::DrawBubbles(DrawList& list, const Polygon& body) const {
    const Rect bounds = body.Bounds();
    // The same bubbles in every frame; only the phase moves them.
    RandomSource random;
    for (int i = 0; i < BubbleCount; ++i) {
        const float x = random.Value() + 0.03f * std::sin(_phase + static_cast<float>(i));
        const float start = random.Value();
        // The remainder sends a bubble that reaches the top back to the bottom: a start of 0.9
        // plus 0.3 of travel gives 0.2.
        const float rise = std::fmod(start + _phase * random.Range(0.03f, 0.09f), 1.0f);
        const Vec2 radius(random.Range(0.04f, 0.13f));
        const Vec2 center = bounds.min + bounds.Size() * Vec2(x, rise);
        const Rect area{center - radius, center + radius};
        // Skipped only after all of the bubble's random numbers are drawn; skipping earlier would
        // shift the numbers of the bubbles after it.
        if (!body.Contains(area.min) || !body.Contains(area.max)) continue;
        // The sine makes a bubble clear at the bottom and the top, which hides its jump back down.
        const float alpha = Lerp(0.55f, 1.0f, _turmoil) * std::sin(rise * Pi);
        list.AddQuad({.sprite = material.sprite, .color = FrothOf(colors).WithAlpha(alpha)}, area);
    }
}
