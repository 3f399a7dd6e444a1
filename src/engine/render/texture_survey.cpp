/*
 * Boils a bitmap down to one finding for each 8 by 8 tile, stored row by row from the top, so that
 * Of can answer for a region by merging the tiles it touches.
 */
#include "engine/render/texture_survey.h"

#include <bit>
#include <cstring>

#include <glm/common.hpp>

#include "engine/render/texture.h"

namespace {

constexpr int TileSide = 8;

int TilesFor(int length) {
    return (length + TileSide - 1) / TileSide;
}

TextureSurvey::Finding SurveyTile(const Bitmap& pixels, int left, int top) {
    // A bit set in all texels survives in `inAll`, and a bit set in any shows in `inAny`, so the
    // two agree only when the texels are identical. Alpha 255 in `inAll` means that no texel had a
    // lower one.
    std::uint32_t inAll = ~0u;
    std::uint32_t inAny = 0;
    for (int y = top; y < std::min(top + TileSide, pixels.height); ++y) {
        for (int x = left; x < std::min(left + TileSide, pixels.width); ++x) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &pixels.bytes[(y * pixels.width + x) * Bitmap::BytesPerPixel], sizeof bits);
            inAll &= bits;
            inAny |= bits;
        }
    }
    const auto common = std::bit_cast<TextureSurvey::Texel>(inAll);
    return {inAll == inAny ? std::optional(common) : std::nullopt, common[3] == 255};
}

}  // namespace

TextureSurvey::TextureSurvey(const Bitmap& pixels)
    : _size(pixels.width, pixels.height), _columns(TilesFor(pixels.width)) {
    for (int top = 0; top < pixels.height; top += TileSide) {
        for (int left = 0; left < pixels.width; left += TileSide)
            _tiles.push_back(SurveyTile(pixels, left, top));
    }
}

TextureSurvey::Finding TextureSurvey::Of(const Rect& uv) const {
    const auto tileAt = [this](float u, float v, float reach) {
        // Texture coordinates count v from the bottom, rows from the top. On a picture 16 wide, a
        // left edge at u = 0.5 gives 8 - 0.5 = 7.5, texel 7, tile 0: filtering there can reach the
        // neighbour.
        return glm::ivec2(glm::clamp(Vec2(u, 1 - v) * _size + reach, Vec2(0), _size - 1.0f)) / TileSide;
    };
    const glm::ivec2 first = tileAt(uv.min.x, uv.max.y, -0.5f);
    const glm::ivec2 last = tileAt(uv.max.x, uv.min.y, 0.5f);
    Finding finding = _tiles[first.y * _columns + first.x];
    for (int y = first.y; y <= last.y && (finding.color || finding.opaque); ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Finding& tile = _tiles[y * _columns + x];
            if (tile.color != finding.color) finding.color.reset();
            finding.opaque &= tile.opaque;
        }
    }
    return finding;
}
