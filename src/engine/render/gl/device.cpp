/*
 * Paints a draw list with GL, textures that are drawn into first and the screen last. For each
 * target the passes are planned from the topmost down and then painted from the bottom up. A
 * pass's strokes are gathered into shared points, indices and batches, uploaded in one go and
 * drawn with one call a batch. The two buffers stay bound from the constructor on, and the
 * uploads, attributes and draw calls all rely on that.
 */
#include "engine/render/gl/device.h"

#include <ranges>

#include <GLES3/gl3.h>
#include <glm/common.hpp>

namespace {

/// A software driver sorts this many triangles for long enough that its other threads had better paint what
/// came before meanwhile.
constexpr std::size_t ManyIndices = 3000;

void DescribeAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Whatever is not a float is normalised, so a colour byte of 255 reaches the shader as 1. The
    // offset counts from the start of the buffer bound to GL_ARRAY_BUFFER, which must be bound by
    // now.
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(DrawList::Point),
                          reinterpret_cast<const void*>(offset));
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

/// `area` is in pixels of the surface.
void Scissor(const GlSurface& surface, const Rect& area) {
    const Rect inside = area.Intersection({{0, 0}, {surface.width, surface.height}});
    // Rounding both corners instead of the size lets adjoining areas meet without a gap: 10.4 to
    // 20.6 becomes 10 to 21. The size is kept from going negative, which glScissor rejects.
    const glm::ivec2 corner = glm::round(inside.min);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(inside.max)) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(surface.x + corner.x, surface.y + corner.y, size.x, size.y);
}

void Clear(Color color) {
    const float premultiplied[] = {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
    glClearBufferfv(GL_COLOR, 0, premultiplied);
}

void Bind(const GlSurface& surface) {
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(surface.x, surface.y, surface.width, surface.height);
    // Clears ignore the viewport, so until Scissor is called they reach the whole framebuffer,
    // even beyond the surface.
    glDisable(GL_SCISSOR_TEST);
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
    // A sampler repeats by default, but its default minifying filter needs mipmaps.
    glSamplerParameteri(_tilingSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Colours are premultiplied, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

GlDevice::~GlDevice() {
    glDeleteSamplers(1, &_tilingSampler);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
}

int GlDevice::Draw(const DrawList& list, const GlSurface& screen, Sprite::Wait wait) {
    _textures.BeginFrame();
    int calls = 0;
    std::vector<const Texture*> drawn{nullptr};
    for (const DrawList::Pass& pass : list.Passes()) {
        // The list starts with null, so passes for the screen are skipped here and the target is
        // never null below. A target with several passes is painted once, at its first appearance.
        if (std::ranges::count(drawn, pass.target.get()) > 0) continue;
        drawn.push_back(pass.target.get());
        calls += DrawPasses(list, pass.target.get(), _textures.TargetOf(*pass.target).Surface(), wait);
    }
    return calls + DrawPasses(list, nullptr, screen, wait);
}

void GlDevice::WarmUp(const GlSurface& screen) {
    _points = {{{-1, -1, 0, 1}}, {{-0.9f, -1, 0, 1}}, {{-1, -0.9f, 0, 1}}};
    _indices = {0, 1, 2};
    Upload();
    // The atlas has sides that are powers of two, which a driver tells from others.
    const GlTarget odd(3, 3);
    const unsigned atlas = _textures.White().name;
    // Seven states in all: one with depth testing, then a plain and two textured ones, each with
    // and without blending. Drawing with them now lets the driver do its first-use work before the
    // first real frame.
    std::vector<State> states{{.texture = atlas, .depthTested = true}};
    for (const bool blended : {false, true}) {
        states.push_back({.program = GlPrograms::Kind::Plain, .texture = atlas, .blended = blended});
        for (const unsigned texture : {atlas, odd.TextureName()})
            states.push_back({.texture = texture, .blended = blended});
    }
    Bind(screen);
    for (const State& state : states) {
        Apply(state, screen, 1);
        glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
    }
}

Bitmap GlDevice::Read(const GlSurface& surface) {
    Bitmap pixels(surface.width, surface.height);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glReadPixels(surface.x, surface.y, surface.width, surface.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.bytes.data());
    // GL returns the bottom row first, so rows are swapped around the middle: of 5 rows, 0 trades
    // with 4 and 1 with 3.
    const auto row = [&](int y) { return pixels.bytes.begin() + y * pixels.width * Bitmap::BytesPerPixel; };
    for (int y = 0; y < pixels.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(pixels.height - 1 - y));
    return pixels;
}

void GlDevice::Gather(const PaintPlan::Stroke& stroke) {
    const DrawList::Item& item = *stroke.item;
    const Texture* texture = stroke.texture.get();
    const bool tiled = texture && item.material.repeat;
    const GlPlace place = texture ? _textures.PlaceOf(*texture, tiled) : _textures.White();

    State state{
        .texture = place.name, .sampler = tiled ? _tilingSampler : 0, .depthTested = item.material.lit};
    if (item.clip) state.clip = *item.clip;
    // Small strokes keep the default program and blending, so that more neighbours can share a
    // batch.
    if (stroke.large) {
        if (!texture) state.program = GlPrograms::Kind::Plain;
        state.blended = !stroke.opaque;
    }
    // Only the last batch is compared, since joining an earlier one would change the painting
    // order: states A, B, A make three batches. The first index is taken before this stroke's
    // indices are added.
    if (_batches.empty() || _batches.back().state != state) _batches.push_back({state, _indices.size()});
    _batches.back().indexCount += stroke.indices.size();

    const auto base = static_cast<std::uint32_t>(_points.size());
    for (const std::uint32_t index : stroke.indices) _indices.push_back(base + index);
    for (DrawList::Point point : stroke.points) {
        // Clamping keeps a sprite from showing its neighbours in a shared texture, while tiled
        // coordinates must run past 1 to repeat. With an origin of 0.5 and an extent of 0.25, 0.4
        // becomes 0.6.
        point.uv = place.origin + (tiled ? point.uv : glm::clamp(point.uv, 0.0f, 1.0f)) * place.extent;
        _points.push_back(point);
    }
}

void GlDevice::Upload() const {
    glBufferData(GL_ARRAY_BUFFER, std::span(_points).size_bytes(), _points.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_indices).size_bytes(), _indices.data(), GL_STREAM_DRAW);
}

/// All the passes that have this target, which is null for the screen.
int GlDevice::DrawPasses(const DrawList& list, const Texture* target, const GlSurface& surface,
                         Sprite::Wait wait) {
    PaintPlan plan(list, {surface.width, surface.height}, wait);
    std::vector<std::vector<PaintPlan::Stroke>> passes;
    std::optional<Color> background;
    // A pass with a clear colour hides all that came before it on this target, so the walk from
    // the last pass back ends there.
    for (const DrawList::Pass& pass : std::views::reverse(list.Passes())) {
        if (pass.target.get() != target) continue;
        passes.push_back(plan.Add(pass));
        if ((background = pass.clearColor)) break;
    }

    Bind(surface);
    // Bind has just turned the scissor off, so on the screen this also blackens what surrounds the
    // picture. The background below is confined to the surface.
    Clear(target ? Colors::Clear : Colors::Black);
    if (background && !plan.IsAllCovered()) {
        Scissor(surface, {{0, 0}, {surface.width, surface.height}});
        Clear(*background);
    }
    int calls = 0;
    for (const auto& strokes : std::views::reverse(passes))
        calls += DrawStrokes(strokes, surface, list.Resolution());
    return calls;
}

int GlDevice::DrawStrokes(std::span<const PaintPlan::Stroke> strokes, const GlSurface& surface,
                          float resolution) {
    _points.clear();
    _indices.clear();
    _batches.clear();
    for (const PaintPlan::Stroke& stroke : strokes) Gather(stroke);
    Upload();

    Bind(surface);
    // Each pass starts with fresh depth, so earlier passes cannot hide its solids. This must come
    // before Apply, whose scissor would limit the clear.
    if (std::ranges::any_of(_batches, [](const Batch& batch) { return batch.state.depthTested; })) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    for (const Batch& batch : _batches) {
        if (batch.indexCount >= ManyIndices) glFlush();
        Apply(batch.state, surface, resolution);
        // The offset is in bytes: a batch that starts at index 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
    }
    return static_cast<int>(_batches.size());
}

void GlDevice::Apply(const State& state, const GlSurface& surface, float resolution) const {
    _programs.Use(state.program);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    glBindSampler(0, state.sampler);
    Switch(GL_BLEND, state.blended);
    Switch(GL_DEPTH_TEST, state.depthTested);
    // The clip is in screen pixels and the surface in real ones: at a resolution of 2, an edge at
    // 10 moves to 20.
    Scissor(surface, {state.clip.min * resolution, state.clip.max * resolution});
}
