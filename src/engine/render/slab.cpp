/*
 * Recognises two triangles that form an upright rectangle, then gives the uv and colour at any
 * pixel of it. `From` guesses two opposite corners, checks all six vertices against them and keeps
 * just those two points, from which the other methods interpolate.
 */
#include "engine/render/slab.h"

#include <glm/common.hpp>

namespace {

// What rounding may leave between two corners that are in line.
constexpr float PixelSlack = 0.002f;
constexpr float UvSlack = 1e-5f;
constexpr float RelativeDepthSlack = 1e-5f;

bool IsNear(Vec2 a, Vec2 b, float slack) {
    return std::abs(a.x - b.x) <= slack && std::abs(a.y - b.y) <= slack;
}

}  // namespace

std::optional<Slab> Slab::From(std::span<const DrawList::Point> points,
                               std::span<const std::uint32_t, IndexCount> indices, Vec2 targetSize) {
    std::array<Vec2, IndexCount> pixels;
    for (std::size_t i = 0; i < IndexCount; ++i) pixels[i] = points[indices[i]].PixelIn(targetSize);
    // In an upright rectangle x + y is least at the bottom left and greatest at the top right: 10
    // by 4 at the origin gives 0, 4, 10 and 14.
    const auto [low, high] = std::ranges::minmax_element(pixels, {}, [](Vec2 at) { return at.x + at.y; });
    Slab slab;
    slab._area = {*low, *high};
    slab._targetSize = targetSize;
    slab._low = points[indices[low - pixels.begin()]];
    slab._high = points[indices[high - pixels.begin()]];
    // `UvAt` and `PointAt` divide by this size.
    if (slab._area.IsEmpty()) return std::nullopt;

    // A corner's number has one bit for "right" and one for "top".
    std::array<unsigned, 2> missingCorner{};
    const float depth = slab._low.position.w;
    for (std::size_t i = 0; i < IndexCount; ++i) {
        const DrawList::Point& point = points[indices[i]];
        const glm::bvec2 far = glm::greaterThan(pixels[i], slab._area.Center());
        // Equal w rules out perspective, and z within w keeps the depth planes from clipping, so
        // `PointAt` may use z 0 and w 1.
        const bool fits = IsNear(pixels[i], glm::mix(*low, *high, far), PixelSlack) &&
                          IsNear(point.uv, glm::mix(slab._low.uv, slab._high.uv, far), UvSlack) &&
                          point.color == (far.y ? slab._high : slab._low).color &&
                          std::abs(point.position.w - depth) <= depth * RelativeDepthSlack &&
                          std::abs(point.position.z) <= depth;
        if (!fits) return std::nullopt;
        // The numbers 0 to 3 cancel out under XOR, so three different corners leave the fourth: 0,
        // 1 and 3 leave 2.
        missingCorner[i / 3] ^= unsigned{far.x} | unsigned{far.y} << 1;
    }
    const auto hasArea = [&](std::size_t first) {
        return std::abs(Cross(pixels[first + 1] - pixels[first], pixels[first + 2] - pixels[first])) >
               slab._area.Width() * slab._area.Height() / 2;
    };
    // Missing corners that are opposite, 0 and 3 or 1 and 2, differ in both bits. The triangles
    // then share a diagonal and do not overlap.
    const bool halves = hasArea(0) && hasArea(3) && (missingCorner[0] ^ missingCorner[1]) == 0b11;
    return halves ? std::optional(slab) : std::nullopt;
}

Rect Slab::UvOf(const Rect& part) const {
    const Vec2 one = UvAt(part.min);
    const Vec2 other = UvAt(part.max);
    // In a mirrored picture the uv falls as the pixel rises, so the two are put in order on each
    // axis.
    return {glm::min(one, other), glm::max(one, other)};
}

DrawList::Point Slab::PointAt(Vec2 pixel) const {
    DrawList::Point point{Vec4(pixel / _targetSize * 2.0f - 1.0f, 0, 1), UvAt(pixel)};
    const float up = (pixel.y - _area.min.y) / _area.Height();
    for (std::size_t c = 0; c < point.color.size(); ++c)
        point.color[c] = static_cast<std::uint8_t>(std::lerp(_low.color[c], _high.color[c], up) + 0.5f);
    return point;
}

Vec2 Slab::UvAt(Vec2 pixel) const {
    return glm::mix(_low.uv, _high.uv, (pixel - _area.min) / _area.Size());
}
