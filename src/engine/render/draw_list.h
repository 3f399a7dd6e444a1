#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/material.h"

struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// One point of a ribbon. `u` is the texture coordinate along it; v runs across.
struct RibbonPoint {
    Vec3 position;
    float width = 1;
    Color color;
    float u = 0;
};

/// An edge of a mesh, the corner opposite to it, and that of the triangle on its other side.
struct MeshEdge {
    static constexpr std::uint32_t Open = ~0u;

    std::uint32_t from = 0;
    std::uint32_t to = 0;
    std::uint32_t opposite = 0;
    std::uint32_t otherOpposite = Open;
    /// The other triangle's own vertices at these two ends. They differ where the edge is a crease.
    std::uint32_t otherFrom = 0;
    std::uint32_t otherTo = 0;
};

/// The edges of these triangles that can be part of their outline. Vertices in one place count as one.
std::vector<MeshEdge> FindOutlineEdges(std::span<const Vec3> positions,
                                       std::span<const std::uint32_t> indices);

/// One frame's triangles in the order they are painted. Plain data: it needs no GL context.
///
/// What is added is tinted by its material's colour and goes through the current transform and the
/// pass's projection. Sprites are rasterised to suit the size they come out at.
class DrawList {
public:
    /// In clip space, with premultiplied colour.
    struct Point {
        Vec4 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;

        Vec2 PixelIn(Vec2 targetSize) const {
            return (Vec2(position) / position.w + 1.0f) * 0.5f * targetSize;
        }
    };
    /// Triangles with one look. Its indices refer to its own points only.
    struct Item {
        Material material;
        /// Real pixels to one of the sprite's own.
        float spriteScale = 1;
        /// Real pixels that the triangles cover.
        float area = 0;
        /// In screen pixels.
        std::optional<Rect> clip;
        std::uint32_t firstPoint = 0;
        std::uint32_t pointCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };
    /// What one camera or the overlay draws.
    struct Pass {
        Mat4 worldToClip{1};
        /// Null for the screen.
        std::shared_ptr<Texture> target;
        std::optional<Color> clearColor;
        std::vector<Item> items;
    };

    /// Empties the list for a picture with `resolution` real pixels to a screen pixel.
    void Reset(float resolution = 1);
    /// Beginning a pass resets the transform and the clip.
    void BeginPass(Pass pass);
    /// A pass whose world is the screen: pixels from the bottom left.
    void BeginScreenPass();

    void SetTransform(const Mat4& localToWorld);
    /// In screen pixels; nothing outside it is painted.
    void SetClip(std::optional<Rect> clip) { _clip = clip; }
    /// While set, everything comes out as its own drop shadow.
    void SetShadowMode(bool shadow) { _shadow = shadow; }

    /// With hard edges: for sprites, whose alpha smooths them, and for upright rectangles.
    void AddTriangles(const Material& material, std::span<const Vertex> vertices,
                      std::span<const std::uint32_t> indices);
    /// With the outline feathered. Whoever draws the same triangles often keeps their `edges`.
    void AddSmoothTriangles(const Material& material, std::span<const Vertex> vertices,
                            std::span<const std::uint32_t> indices, std::span<const MeshEdge> edges);
    void AddSmoothTriangles(const Material& material, std::span<const Vertex> vertices,
                            std::span<const std::uint32_t> indices);
    void AddQuad(const Material& material, const Rect& area, const Rect& uv = {{0, 0}, {1, 1}});
    /// Stretches the sprite but for its border, which is `borderScale` units a sprite pixel and shrinks
    /// evenly when the area is too small for it.
    void AddSliced(const Material& material, const Rect& area, float borderScale = 1);
    /// A feathered band through the points, flat in x and y.
    void AddRibbon(const Material& material, std::span<const RibbonPoint> points, bool closed = false,
                   bool roundCaps = false);

    /// Where a local point lands, in real pixels from the bottom left of the pass's target.
    Vec2 ToPixels(Vec3 local) const;
    /// How many real pixels a local unit covers around a local point.
    float PixelsPerUnit(Vec3 local = Vec3(0)) const;

    /// The local x and y axes run along those of the screen.
    bool IsUpright() const;

    float Resolution() const { return _resolution; }
    const std::vector<Pass>& Passes() const { return _passes; }
    const std::vector<Point>& Points() const { return _points; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }

private:
    /// The new item, or null when nothing of it would show.
    Item* AddItem(const Material& material, std::span<const Vertex> vertices,
                  std::span<const std::uint32_t> indices);
    void Feather(Item& item, std::span<const MeshEdge> edges);
    Item* AddGrid(const Material& material, std::span<const Vertex> vertices, int side);
    bool Project(Item& item, std::span<const Vertex> vertices);
    void Connect(Item& item, std::span<const std::uint32_t> indices);

    std::vector<Pass> _passes;
    std::vector<Point> _points;
    std::vector<std::uint32_t> _indices;
    /// Where the points of the newest item land, in real pixels.
    std::vector<Vec2> _pixels;

    float _resolution = 1;
    Vec2 _targetPixels{1};
    Mat4 _localToClip{1};
    std::optional<Rect> _clip;
    bool _shadow = false;
};
