#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/programs.h"
#include "engine/render/gl/texture_store.h"

/// Paints draw lists with OpenGL ES 3, merging neighbouring items into as few draw calls as it can.
class GlDevice {
public:
    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    /// The rest of the surface's framebuffer turns black. Returns the number of draw calls.
    int Draw(const DrawList& list, const GlSurface& screen);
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
        std::optional<Rect> clip;
        std::array<Color, 3> channelColors;

        bool operator==(const State&) const = default;
    };
    struct Batch {
        State state;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    void Gather(const DrawList& list, const DrawList::Item& item);
    int DrawPass(const DrawList& list, const DrawList::Pass& pass, const GlSurface& surface);
    void Apply(const State& state, const GlSurface& surface, float resolution) const;

    GlPrograms _programs;
    TextureStore _textures;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    unsigned _tilingSampler = 0;
    unsigned _unfilteredSampler = 0;

    // The pass being drawn.
    std::vector<DrawList::Point> _points;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
};
