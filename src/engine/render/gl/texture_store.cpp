/*
 * Gives textures a place on the graphics card, either in a shared atlas or in a GL texture of
 * their own. PlaceOf looks in the atlas first and packs a newcomer there; a texture that is tiled,
 * does not fit or finds the atlas full gets a separate one. Atlas entries stay until BeginFrame
 * empties the whole atlas, whereas separate ones are dropped one by one. BeginFrame must therefore
 * come before a frame asks for its places, never between asking and drawing.
 */
#include "engine/render/gl/texture_store.h"

#include <cstring>

#include <GLES3/gl3.h>

namespace {

constexpr int AtlasWidth = 4096;
constexpr int AtlasHeight = 2048;
const Vec2 AtlasSize{AtlasWidth, AtlasHeight};
constexpr int ShelfStep = 8;
/// When even one frame's pictures overflow the atlas, emptying it every frame would only add uploads.
constexpr int MinFramesBetweenEmptying = 60;
constexpr int IdleFramesBeforeRelease = 600;

Bitmap WhiteSquare() {
    Bitmap pixels(2, 2);
    std::ranges::fill(pixels.bytes, 255);
    return pixels;
}

/// With its outermost pixels repeated once all round, so that filtering never reaches a neighbour.
Bitmap Padded(const Bitmap& pixels) {
    constexpr int Pixel = Bitmap::BytesPerPixel;
    Bitmap padded(pixels.width + 2, pixels.height + 2);
    const int rowBytes = pixels.width * Pixel;
    for (int y = 0; y < padded.height; ++y) {
        // For a picture 2 pixels high, the padded rows 0 to 3 copy its rows 0, 0, 1 and 1.
        const std::uint8_t* from = &pixels.bytes[std::clamp(y - 1, 0, pixels.height - 1) * rowBytes];
        std::uint8_t* to = &padded.bytes[y * padded.width * Pixel];
        std::memcpy(to, from, Pixel);
        std::memcpy(to + Pixel, from, rowBytes);
        std::memcpy(to + Pixel + rowBytes, from + rowBytes - Pixel, Pixel);
    }
    return padded;
}

}  // namespace

unsigned MakeGlTexture(int width, int height, const void* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // GL's default filter expects mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

/// A texture outside the atlas.
struct TextureStore::Separate {
    explicit Separate(const Texture& texture) : identity(texture.GetIdentity()), version(texture.Version()) {
        if (texture.GetUsage() == Texture::Usage::Target) {
            target.emplace(texture.Width(), texture.Height());
        } else {
            name = MakeGlTexture(texture.Width(), texture.Height(), texture.Pixels().bytes.data());
        }
    }
    // For a target the name stays 0, which GL ignores; the target deletes its own texture.
    ~Separate() { glDeleteTextures(1, &name); }

    Identity identity;
    std::uint32_t version;
    GLuint name = 0;
    std::optional<GlTarget> target;
    int idleFrames = 0;
};

TextureStore::TextureStore()
    : _atlas(MakeGlTexture(AtlasWidth, AtlasHeight, nullptr)), _white(WhiteSquare()) {
    Pack(_white);
}

TextureStore::~TextureStore() {
    glDeleteTextures(1, &_atlas);
}

GlPlace TextureStore::White() {
    const GlPlace square = PlaceOf(_white, /*tiled=*/false);
    // Packed at corner 0, 0, the square has its origin at pixel 1, 3 and an extent of 2, -2, so
    // the spot is 2, 2, where four white pixels meet. With no extent, every uv lands on it.
    return {square.name, square.origin + square.extent / 2.0f, Vec2(0)};
}

void TextureStore::BeginFrame() {
    // An entry goes as soon as its identity is dead, or at the 601st frame start in a row without
    // use; SeparateOf sets the count back to 0.
    std::erase_if(_separate, [](const auto& entry) {
        return !entry.second->identity.IsAlive() || ++entry.second->idleFrames > IdleFramesBeforeRelease;
    });
    // The count stands first in the test so that it goes up even while the atlas has room.
    if (++_framesSinceEmptied < MinFramesBetweenEmptying || !_full) return;
    _shelves.clear();
    _packed.clear();
    _full = false;
    _framesSinceEmptied = 0;
    Pack(_white);
}

GlPlace TextureStore::PlaceOf(const Texture& texture, bool tiled) {
    if (!tiled && texture.FitsAtlas()) {
        const auto known = _packed.find(texture.GetIdentity().slot);
        if (known != _packed.end() && known->second.identity == texture.GetIdentity())
            return known->second.place;
        if (const std::optional<GlPlace> place = Pack(texture)) return *place;
    }
    const Separate& separate = SeparateOf(texture);
    // GL draws a target from the bottom up, whereas a bitmap's rows start at the top.
    return separate.target ? GlPlace{separate.target->TextureName(), {0, 0}, {1, 1}}
                           : GlPlace{separate.name, {0, 1}, {1, -1}};
}

const GlTarget& TextureStore::TargetOf(const Texture& texture) {
    return SeparateOf(texture).target.value();
}

TextureStore::Separate& TextureStore::SeparateOf(const Texture& texture) {
    const Identity identity = texture.GetIdentity();
    auto known = _separate.find(identity.slot);
    if (known == _separate.end() || known->second->identity != identity ||
        known->second->version != texture.Version()) {
        // Assigning destroys the old entry together with its GL objects, so a reference from
        // TargetOf does not survive a new version of its texture.
        known = _separate.insert_or_assign(identity.slot, std::make_unique<Separate>(texture)).first;
    }
    known->second->idleFrames = 0;
    return *known->second;
}

std::optional<GlPlace> TextureStore::Pack(const Texture& texture) {
    const std::optional<glm::ivec2> corner = Allocate(texture.Width() + 2, texture.Height() + 2);
    if (!corner) {
        _full = true;
        return std::nullopt;
    }
    const Bitmap padded = Padded(texture.Pixels());
    glBindTexture(GL_TEXTURE_2D, _atlas);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, padded.width, padded.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, padded.bytes.data());
    // The origin is the picture's bottom edge and the extent runs up against the rows. A picture
    // 16 high at corner 0, 0 spans y from 17 at uv 0 to 1 at uv 1, which leaves the padding
    // outside.
    const GlPlace place{_atlas, Vec2(corner->x + 1, corner->y + 1 + texture.Height()) / AtlasSize,
                        Vec2(texture.Width(), -texture.Height()) / AtlasSize};
    _packed[texture.GetIdentity().slot] = {texture.GetIdentity(), place};
    return place;
}

/// Uses the lowest shelf with room, unless a new one would waste much less.
std::optional<glm::ivec2> TextureStore::Allocate(int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = height <= shelf.height && shelf.used + width <= AtlasWidth;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    // Rounded up to a multiple of 8, so that pictures of nearly the same height share a shelf: 22
    // becomes 24.
    const int newHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    // A padded height of 22 accepts a shelf of up to 48 before it opens one of 24. When no new
    // shelf fits below the last, even a much taller one is used.
    if ((!best || best->height > 2 * newHeight) && top + newHeight <= AtlasHeight) {
        best = &_shelves.emplace_back(Shelf{top, newHeight});
    }
    if (!best) return std::nullopt;
    // Shelves fill from left to right, and their room comes back only when BeginFrame clears them
    // all.
    best->used += width;
    return glm::ivec2(best->used - width, best->y);
}
