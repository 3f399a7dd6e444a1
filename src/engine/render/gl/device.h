#pragma once

#include <vector>

#include "engine/render/gl/programs.h"
#include "engine/render/gl/texture_store.h"
#include "engine/render/paint_plan.h"

/// Paints draw lists with OpenGL ES 3, merging neighbouring items into as few draw calls as it can.
class GlDevice {
public:
    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    /// The rest of the surface's framebuffer turns black. Returns the number of draw calls.
    int Draw(const DrawList& list, const GlSurface& screen, Sprite::Wait wait);
    /// Draws nothing visible in every way there is, because a driver may compile each when first used.
    void WarmUp(const GlSurface& screen);
    static Bitmap Read(const GlSurface& surface);

private:
    /// What one draw call cannot vary.
    struct State {
        GlPrograms::Kind program = GlPrograms::Kind::Textured;
        unsigned texture = 0;
        /// 0 for the texture's own way: filtered and clamped.
        unsigned sampler = 0;
        bool blended = true;
        bool depthTested = false;
        /// In screen pixels.
        Rect clip{Vec2(-INFINITY), Vec2(INFINITY)};

        bool operator==(const State&) const = default;
    };
    struct Batch {
        State state;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    void Gather(const PaintPlan::Stroke& stroke);
    void Upload() const;
    int DrawPasses(const DrawList& list, const Texture* target, const GlSurface& surface, Sprite::Wait wait);
    int DrawStrokes(std::span<const PaintPlan::Stroke> strokes, const GlSurface& surface, float resolution);
    void Apply(const State& state, const GlSurface& surface, float resolution) const;

    GlPrograms _programs;
    TextureStore _textures;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    unsigned _tilingSampler = 0;

    // The pass being drawn.
    std::vector<DrawList::Point> _points;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
};
