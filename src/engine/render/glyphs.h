#pragma once

#include <compare>

#include "engine/render/sprite.h"
#include "engine/render/text_layout.h"

/// The fonts' characters, measured and rasterised. One that no font has is a question mark.
namespace Glyphs {

/// Parts of a pixel by which a glyph can be shifted sideways.
inline constexpr int Phases = 3;

struct Key {
    Font font = Font::Rounded;
    char32_t code = 0;
    int pixelSize = 0;
    bool bold = false;
    /// Above 0, the glyph grown by so many half pixels.
    int rim = 0;
    int phase = 0;

    auto operator<=>(const Key&) const = default;
};

struct Image {
    /// White; empty for a blank.
    Sprite sprite;
    /// In pixels from the pen.
    Rect area;
};

/// As a share of the text's size.
float Advance(Font font, char32_t code, bool bold);
/// Cached. The reference lasts until the next call.
const Image& Rasterize(const Key& key);

}  // namespace Glyphs
