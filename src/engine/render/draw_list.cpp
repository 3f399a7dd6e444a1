/*
 * Collects a frame's triangles into passes of items that index into shared arrays of points and
 * indices. A pass must be begun before a transform is set or anything is drawn, and it resets the
 * transform, clip and shadow. Each item is first projected to clip space, where it may be dropped
 * as invisible, and then its triangles are connected and measured. Smooth triangles take the same
 * way and are feathered along their edges afterwards.
 */
#include "engine/render/draw_list.h"

#include <stdexcept>

#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/screen.h"

namespace {

constexpr Color ShadowColor = Color::Hex(0x14163a, 0.17f);
/// In widths of the picture.
const Vec2 ShadowOffset{0.011f, -0.015f};
/// Rounding may carry a texture coordinate this far out without the sprite being tiled.
constexpr float UvSlack = 0.01f;

std::array<std::uint8_t, 4> Pack(Color color, bool additive) {
    const float alpha = Clamp01(color.a);
    const auto byte = [alpha](float channel) {
        // Colours are stored multiplied by alpha, and the added half rounds to the nearest step: a
        // full channel at alpha 0.5 gives 127.5 + 0.5 = 128.
        return static_cast<std::uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f);
    };
    // With premultiplied blending, light that covers nothing is added: one blend mode serves both.
    return {byte(color.r), byte(color.g), byte(color.b), additive ? std::uint8_t{0} : byte(1)};
}

}  // namespace

void DrawList::Reset(float resolution) {
    // Clearing a vector keeps its memory, so later frames can fill the arrays without growing them
    // again.
    _passes.clear();
    _points.clear();
    _indices.clear();
    _resolution = resolution;
}

void DrawList::BeginPass(Pass pass) {
    _targetPixels = pass.target ? Sprite(pass.target).Size() : glm::round(Screen::Size() * _resolution);
    // Until `SetTransform` is called, positions count as world positions. The matrix is copied
    // before the pass is moved from below.
    _localToClip = pass.worldToClip;
    _clip.reset();
    _shadow = false;
    _passes.push_back(std::move(pass));
}

void DrawList::BeginScreenPass() {
    Mat4 toClip = glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y);
    toClip[2][2] = 0;  // Whatever turns out of the screen's plane is flattened, not cut off.
    BeginPass({.worldToClip = toClip});
}

void DrawList::SetTransform(const Mat4& localToWorld) {
    if (_passes.empty()) throw std::logic_error("Begin a pass before drawing");
    // Starts from the pass's own matrix each time, so a transform replaces the last one and does
    // not build on it.
    _localToClip = _passes.back().worldToClip * localToWorld;
}

void DrawList::AddTriangles(const Material& material, std::span<const Vertex> vertices,
                            std::span<const std::uint32_t> indices) {
    AddItem(material, vertices, indices);
}

void DrawList::AddSmoothTriangles(const Material& material, std::span<const Vertex> vertices,
                                  std::span<const std::uint32_t> indices, std::span<const MeshEdge> edges) {
    // Null means the item was dropped, and there is nothing to feather.
    if (Item* item = AddItem(material, vertices, indices)) Feather(*item, edges);
}

void DrawList::AddSmoothTriangles(const Material& material, std::span<const Vertex> vertices,
                                  std::span<const std::uint32_t> indices) {
    Item* item = AddItem(material, vertices, indices);
    if (!item) return;
    std::vector<Vec3> positions;
    for (const Vertex& vertex : vertices) positions.push_back(vertex.position);
    Feather(*item, FindOutlineEdges(positions, indices));
}

Vec2 DrawList::ToPixels(Vec3 local) const {
    return Point{_localToClip * Vec4(local, 1)}.PixelIn(_targetPixels);
}

float DrawList::PixelsPerUnit(Vec3 local) const {
    // Clip space is 2 wide, hence the division by 2, and w carries the perspective. With a 10-unit
    // view on 800 pixels the x scale is 0.2, so 0.2 * 800 / 2 = 80 pixels a unit. The larger of
    // the two axes counts; a point level with or behind the camera gives 0.
    const float w = (_localToClip * Vec4(local, 1)).w;
    const auto along = [&](int axis) { return glm::length(Vec2(_localToClip[axis]) * _targetPixels); };
    return w > 0 ? std::max(along(0), along(1)) / (2 * w) : 0;
}

bool DrawList::IsUpright() const {
    constexpr float Tolerance = 1e-4f;
    // Upright means that local x moves nothing up or down and local y nothing sideways. The
    // tolerance is relative to the scale, so size does not matter. A half turn or a mirroring
    // passes; a quarter turn does not.
    return std::abs(_localToClip[0].y) <= Tolerance * std::abs(_localToClip[0].x) &&
           std::abs(_localToClip[1].x) <= Tolerance * std::abs(_localToClip[1].y);
}

DrawList::Item* DrawList::AddItem(const Material& material, std::span<const Vertex> vertices,
                                  std::span<const std::uint32_t> indices) {
    if (_passes.empty()) throw std::logic_error("Begin a pass before drawing");
    if (indices.empty() || material.color.a <= 0 || (_clip && _clip->IsEmpty())) return nullptr;
    Item item{.material = material,
              .clip = _clip,
              .firstPoint = static_cast<std::uint32_t>(_points.size()),
              .pointCount = static_cast<std::uint32_t>(vertices.size()),
              .firstIndex = static_cast<std::uint32_t>(_indices.size())};
    if (!Project(item, vertices)) {
        // `Project` has already added the points of the dropped item, so they are taken back.
        _points.resize(item.firstPoint);
        return nullptr;
    }
    // Must follow `Project`, whose points and pixel positions it measures.
    Connect(item, indices);
    // Only now, because `Connect` still reads `lit` to decide which faces cast the shadow.
    if (_shadow) item.material.lit = false;
    // The pointer leads into the pass's list, so it is good only until the next item is added.
    return &_passes.back().items.emplace_back(std::move(item));
}

/// Adds the item's points; false when they are all transparent or all beyond one edge of the picture.
bool DrawList::Project(Item& item, std::span<const Vertex> vertices) {
    Material& material = item.material;
    // Turns widths of the picture into clip units, which span 2 on either axis. On 1000 x 500
    // pixels x becomes 0.022, or 11 pixels, and y becomes -0.03 * 1000 / 500 = -0.06, or -15
    // pixels: both are measured by the width.
    const Vec2 shift = _shadow ? ShadowOffset * 2.0f * _targetPixels.x / _targetPixels : Vec2(0);
    // Starts inside out, so that the first pixel sets both corners.
    Rect covered{Vec2(INFINITY), Vec2(-INFINITY)};
    bool behindCamera = false;
    bool visible = false;
    _pixels.clear();
    for (const Vertex& vertex : vertices) {
        Vec4 position = _localToClip * Vec4(vertex.position, 1);
        // Scaled by w because the later division by w takes it out again; the shadow is shifted
        // equally at every depth.
        position += Vec4(shift * position.w, 0, 0);
        const Vec2 uv = vertex.uv * material.textureScale + material.textureOffset;
        Color color = vertex.color * material.color;
        // A shadow keeps only the alpha of the vertex and material, so a fading sprite has a
        // fading shadow.
        if (_shadow) color = ShadowColor.WithAlpha(ShadowColor.a * color.a);
        _points.push_back({position, uv, Pack(color, material.additive && !_shadow)});

        const Vec2 pixel = _pixels.emplace_back(_points.back().PixelIn(_targetPixels));
        covered = {glm::min(covered.min, pixel), glm::max(covered.max, pixel)};
        // The pixel of a point with w at or below 0 means nothing, so the bounds cannot rule such
        // an item out and it is kept.
        behindCamera |= position.w <= 0;
        visible |= color.a > 0;
        material.repeat |= std::min(uv.x, uv.y) < -UvSlack || std::max(uv.x, uv.y) > 1 + UvSlack;
    }
    const Rect shown =
        _clip ? Rect{_clip->min * _resolution, _clip->max * _resolution} : Rect{{}, _targetPixels};
    return visible && (behindCamera || covered.Overlaps(shown));
}

/// Adds the item's triangles, and learns from their size how finely its sprite must be rasterised.
void DrawList::Connect(Item& item, std::span<const std::uint32_t> indices) {
    const Point* points = &_points[item.firstPoint];
    float uvArea = 0;
    // Adding to `i` rather than subtracting from the unsigned size avoids a wrap below zero for
    // short lists; one or two left-over indices are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (std::max({a, b, c}) >= item.pointCount) throw std::out_of_range("A triangle names no vertex");
        // The sign tells the winding, and so which side faces the viewer. Corners (0,0), (4,0),
        // (0,3) give 12 / 2 = 6.
        const float area = Cross(_pixels[b] - _pixels[a], _pixels[c] - _pixels[a]) / 2;
        // Front and back of a solid would darken its shadow twice.
        if (_shadow && item.material.lit && area > 0) continue;
        item.area += std::abs(area);
        uvArea += std::abs(Cross(points[b].uv - points[a].uv, points[c].uv - points[a].uv)) / 2;
        // Indices stay relative to the item's first point, so whoever reads them must add
        // `firstPoint`.
        for (const std::uint32_t corner : {a, b, c}) _indices.push_back(corner);
        item.indexCount += 3;
    }
    const Vec2 size = item.material.sprite.Size();
    if (const float spriteArea = uvArea * size.x * size.y; spriteArea > 0) {
        // The root turns a ratio of areas into one of lengths. A 100 x 100 sprite shown whole on
        // 200 x 200 pixels gives sqrt(40000 / 10000) = 2. Without any texture area the scale is
        // left as it was.
        item.spriteScale = std::sqrt(item.area / spriteArea);
    }
}
