#include "engine/render/gl/device.h"

#include <GLES3/gl3.h>
#include <glm/common.hpp>

namespace {

/// From this many pixels on, skipping the texture or the blending saves more than a draw call costs.
constexpr float LargeArea = 250'000;

/// Filtering, the dearest part of a backdrop in software, then changes nothing.
bool IsPixelForPixel(const DrawList::Item& item, const Texture& texture) {
    return std::abs(item.spriteScale * item.material.sprite.Size().x - static_cast<float>(texture.Width())) <
           0.5f;
}

void DescribeAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(DrawList::Point),
                          reinterpret_cast<const void*>(offset));
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

/// `area` is in pixels of the surface.
void Scissor(const GlSurface& surface, const Rect& area) {
    const Rect inside = area.Intersection({{0, 0}, {surface.width, surface.height}});
    const glm::ivec2 corner = glm::round(inside.min);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(inside.max)) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(surface.x + corner.x, surface.y + corner.y, size.x, size.y);
}

void Clear(Color color) {
    const float premultiplied[] = {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
    glClearBufferfv(GL_COLOR, 0, premultiplied);
}

}  // namespace

GlDevice::GlDevice() {
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    DescribeAttribute(GlPrograms::Position, 4, GL_FLOAT, offsetof(DrawList::Point, position));
    DescribeAttribute(GlPrograms::Uv, 2, GL_FLOAT, offsetof(DrawList::Point, uv));
    DescribeAttribute(GlPrograms::Tint, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Point, color));

    glGenSamplers(1, &_tilingSampler);
    glSamplerParameteri(_tilingSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glGenSamplers(1, &_unfilteredSampler);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glSamplerParameteri(_unfilteredSampler, filter, GL_NEAREST);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(_unfilteredSampler, wrap, GL_CLAMP_TO_EDGE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

GlDevice::~GlDevice() {
    glDeleteSamplers(1, &_tilingSampler);
    glDeleteSamplers(1, &_unfilteredSampler);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
}

int GlDevice::Draw(const DrawList& list, const GlSurface& screen) {
    _textures.BeginFrame();
    int calls = 0;
    const auto begin = [](const GlSurface& surface, Color color) {
        glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
        glDisable(GL_SCISSOR_TEST);
        Clear(color);
    };
    for (const DrawList::Pass& pass : list.Passes()) {
        if (!pass.target) continue;
        const GlSurface& surface = _textures.TargetOf(*pass.target).Surface();
        begin(surface, Colors::Clear);
        calls += DrawPass(list, pass, surface);
    }
    begin(screen, Colors::Black);
    for (const DrawList::Pass& pass : list.Passes()) {
        if (!pass.target) calls += DrawPass(list, pass, screen);
    }
    return calls;
}

Bitmap GlDevice::Read(const GlSurface& surface) {
    Bitmap pixels(surface.width, surface.height);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glReadPixels(surface.x, surface.y, surface.width, surface.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.bytes.data());
    const auto row = [&](int y) { return pixels.bytes.begin() + y * pixels.width * Bitmap::BytesPerPixel; };
    for (int y = 0; y < pixels.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(pixels.height - 1 - y));
    return pixels;
}

void GlDevice::Gather(const DrawList& list, const DrawList::Item& item) {
    const Material& material = item.material;
    const std::shared_ptr<Texture> texture = material.sprite.TextureAt(item.spriteScale);
    const bool tiled = texture && material.repeat;
    const GlPlace place = texture ? _textures.PlaceOf(*texture, tiled) : _textures.White();

    State state{.texture = place.name,
                .sampler = tiled ? _tilingSampler : 0,
                .depthTested = material.lit,
                .clip = item.clip};
    if (item.area >= LargeArea) {
        if (!texture) state.program = GlPrograms::Kind::Plain;
        state.blended = !item.solid || (texture && !texture->IsOpaque());
        if (texture && !tiled && !state.blended && IsPixelForPixel(item, *texture))
            state.sampler = _unfilteredSampler;
    }
    if (material.channelColors) {
        state.program = GlPrograms::Kind::Channels;
        state.channelColors = *material.channelColors;
    }
    if (_batches.empty() || _batches.back().state != state) _batches.push_back({state, _indices.size()});
    _batches.back().indexCount += item.indexCount;

    const auto base = static_cast<std::uint32_t>(_points.size());
    for (const std::uint32_t index : std::span(list.Indices()).subspan(item.firstIndex, item.indexCount)) {
        _indices.push_back(base + index);
    }
    for (DrawList::Point point : std::span(list.Points()).subspan(item.firstPoint, item.pointCount)) {
        point.uv = place.origin + (tiled ? point.uv : glm::clamp(point.uv, 0.0f, 1.0f)) * place.extent;
        _points.push_back(point);
    }
}

int GlDevice::DrawPass(const DrawList& list, const DrawList::Pass& pass, const GlSurface& surface) {
    _points.clear();
    _indices.clear();
    _batches.clear();
    for (const DrawList::Item& item : pass.items) Gather(list, item);
    glBufferData(GL_ARRAY_BUFFER, std::span(_points).size_bytes(), _points.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_indices).size_bytes(), _indices.data(), GL_STREAM_DRAW);

    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(surface.x, surface.y, surface.width, surface.height);
    glDisable(GL_SCISSOR_TEST);
    if (std::ranges::any_of(_batches, [](const Batch& batch) { return batch.state.depthTested; })) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    if (pass.clearColor) {
        Scissor(surface, {{0, 0}, {surface.width, surface.height}});
        Clear(*pass.clearColor);
    }
    for (const Batch& batch : _batches) {
        Apply(batch.state, surface, list.Resolution());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
    }
    return static_cast<int>(_batches.size());
}

void GlDevice::Apply(const State& state, const GlSurface& surface, float resolution) const {
    _programs.Use(state.program, state.channelColors);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    glBindSampler(0, state.sampler);
    Switch(GL_BLEND, state.blended);
    Switch(GL_DEPTH_TEST, state.depthTested);
    if (state.clip) {
        Scissor(surface, {state.clip->min * resolution, state.clip->max * resolution});
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}
