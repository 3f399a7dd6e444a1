#pragma once

#include <span>
#include <vector>

#include "engine/effects/liquid_solver.h"
#include "engine/render/draw_list.h"

/// Drops melted into one shape with a soft edge and light from above, as coloured triangles. Each drop
/// adds a bump to a grid; the shape is where the sum passes a level.
class LiquidSurface {
public:
    /// Only what lies in `view` is built. `pixel` is the width of a pixel in world units.
    LiquidSurface(std::span<const Drop> drops, const Rect& view, float pixel);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }

private:
    struct Sample {
        float height = 0;
        Vec4 color{0};
    };
    struct Corner {
        Vec2 position;
        float height;
        Vec4 color;
    };

    Sample& At(int x, int y) { return _samples[static_cast<std::size_t>(y * _columns + x)]; }
    Corner CornerAt(int x, int y);

    void AddBump(const Drop& drop);
    void Shade();
    void TraceRow(int y);
    void TraceEdge(std::span<const Corner, 4> cell);
    void AddPolygon(std::span<const Corner> corners);

    Vec2 _origin{0};
    float _cell = 1;
    int _columns = 0;
    int _rows = 0;
    /// The height at which the soft edge has faded to nothing.
    float _fadedLevel = 0;
    std::vector<Sample> _samples;

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};
