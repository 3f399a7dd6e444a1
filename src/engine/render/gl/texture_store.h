#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl/surface.h"
#include "engine/render/texture.h"

/// A bound RGBA texture that is filtered and clamped. `pixels` may be null.
unsigned MakeGlTexture(int width, int height, const void* pixels);

/// Where a texture's pixels are on the graphics card: uv becomes `origin + uv * extent`.
struct GlPlace {
    unsigned name = 0;
    Vec2 origin{0};
    Vec2 extent{0};
};

/// Keeps textures on the graphics card. Sprites and glyphs share one atlas, so that most of a frame is one
/// draw call; a full atlas is emptied and refills with what is still in use.
class TextureStore {
public:
    TextureStore();
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    /// Forgets textures that are gone. The places given out before are void.
    void BeginFrame();
    /// Uploads the texture if need be. One that is tiled cannot share the atlas.
    GlPlace PlaceOf(const Texture& texture, bool tiled);
    const GlTarget& TargetOf(const Texture& texture);
    /// A white spot in the atlas, which lets plain colour join a batch of sprites.
    GlPlace White();

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    struct Packed {
        Identity identity;
        GlPlace place;
    };
    struct Separate;

    std::optional<glm::ivec2> Allocate(int width, int height);
    std::optional<GlPlace> Pack(const Texture& texture);
    Separate& SeparateOf(const Texture& texture);

    unsigned _atlas;
    Texture _white;
    std::vector<Shelf> _shelves;
    bool _full = false;
    int _framesSinceEmptied = 0;
    // By the slot of the texture's identity.
    std::unordered_map<std::uint32_t, Packed> _packed;
    std::unordered_map<std::uint32_t, std::unique_ptr<Separate>> _separate;
};
