/*
 * Measures characters and turns them into cached white sprites with FreeType. Advance and
 * Rasterize both rely on ShapeOf, which picks a face and a glyph index with fallbacks, so that a
 * character's width and picture come from the same font. Render thickens, shifts and perhaps grows
 * the outline before it fills any pixels, since these steps need an outline. It changes the size
 * and glyph slot of a shared face, so calls must not overlap.
 */
#include "engine/render/glyphs.h"

#include <map>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/core/failures.h"
#include "engine/core/format.h"

namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int Subpixels = 64;
/// How much bold thickens a stroke, as a share of the size. Quicksand's cut is a bold one already.
constexpr float PlainBoldness = 0.036f;
constexpr float RoundedBoldness = 0.022f;
constexpr std::size_t MaxCachedImages = 4000;

class FontFiles {
public:
    FontFiles() {
        FT_Init_FreeType(&library);
        rounded = Open("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand");
        plain = Open("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei");
    }
    ~FontFiles() { FT_Done_FreeType(library); }
    FontFiles(const FontFiles&) = delete;

    FT_Library library = nullptr;
    FT_Face rounded = nullptr;
    FT_Face plain = nullptr;

private:
    FT_Face Open(const char* path, const char* package) const {
        FT_Face face = nullptr;
        if (FT_New_Face(library, path, 0, &face) != 0) {
            throw FatalError(Format("Cannot read the font {0}. Install the package {1}.", path, package));
        }
        return face;
    }
};

const FontFiles& Fonts() {
    // The fonts are opened at the first use; when that throws, the next call tries again.
    static const FontFiles files;
    return files;
}

struct Shape {
    FT_Face face;
    FT_UInt index;
    float boldness;
};

Shape ShapeOf(Font font, char32_t code) {
    const FontFiles& files = Fonts();
    // Index 0 means that the face lacks the character.
    const Shape rounded{files.rounded, FT_Get_Char_Index(files.rounded, code), RoundedBoldness};
    if (font == Font::Rounded && rounded.index != 0) return rounded;
    const Shape plain{files.plain, FT_Get_Char_Index(files.plain, code), PlainBoldness};
    // A question mark is returned even when the face lacks it, which keeps the fallback below from
    // calling itself without end.
    if (plain.index != 0 || code == U'?') return plain;
    return rounded.index != 0 ? rounded : ShapeOf(font, U'?');
}

/// Control characters, zero-width marks and variation selectors.
bool TakesNoRoom(char32_t code) {
    return code < U' ' || (code >= 0x200b && code <= 0x200f) || (code >= 0xfe00 && code <= 0xfe0f) ||
           code == 0xfeff;
}

void Grow(FT_Glyph& glyph, int halfPixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Fonts().library, &stroker) != 0) return;
    // The radius is in 64ths of a pixel: a rim of 3 gives 96, one and a half pixels.
    FT_Stroker_Set(stroker, halfPixels * Subpixels / 2, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

/// With a clear pixel all round, for smooth edges when it is turned or scaled.
Glyphs::Image ImageOf(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    if (width == 0 || height == 0) return {};
    Bitmap pixels(width + 2, height + 2);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The coverage goes into all four channels, which makes white already multiplied by
            // its alpha.
            std::fill_n(&pixels.bytes[((y + 1) * pixels.width + x + 1) * Bitmap::BytesPerPixel],
                        Bitmap::BytesPerPixel, glyph.bitmap.buffer[y * glyph.bitmap.pitch + x]);
        }
    }
    // The area matches the padded bitmap, with y going up from the baseline: a glyph of 6x10
    // pixels with left 1 and top 10 spans 0, -1 to 8, 11.
    return {Sprite(std::make_shared<Texture>(std::move(pixels))),
            {{glyph.left - 1, glyph.top - height - 1}, {glyph.left + width + 1, glyph.top + 1}}};
}

Glyphs::Image Render(const Glyphs::Key& key) {
    const auto [face, index, boldness] = ShapeOf(key.font, key.code);
    // Hinting would snap the outline to whole pixels and spoil the shifts by part of one. Embedded
    // bitmaps are refused because they have no outline to thicken.
    if (TakesNoRoom(key.code) || FT_Set_Pixel_Sizes(face, 0, key.pixelSize) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    const FT_Pos thickening = key.bold ? RoundToInt(boldness * key.pixelSize * Subpixels) : 0;
    FT_Outline_Embolden(&face->glyph->outline, thickening);
    // Emboldening grows the outline to the right and up, so it moves down by half of that to stay
    // centred in height. Phases 0, 1 and 2 shift it by 0, 21 and 42 64ths.
    FT_Outline_Translate(&face->glyph->outline, key.phase * Subpixels / Glyphs::Phases, -thickening / 2);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (key.rim > 0) Grow(glyph, key.rim);
    // On success the bitmap replaces the outline, and on failure the outline stays, so there is
    // one glyph to free either way.
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    Glyphs::Image image = rendered ? ImageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Glyphs::Image();
    FT_Done_Glyph(glyph);
    return image;
}

}  // namespace

float Glyphs::Advance(Font font, char32_t code, bool bold) {
    if (TakesNoRoom(code)) return 0;
    const Shape shape = ShapeOf(font, code);
    FT_Fixed units = 0;
    FT_Get_Advance(shape.face, shape.index, FT_LOAD_NO_SCALE, &units);
    // An advance of 600 units in an em of 1000 gives 0.6, whatever pixel size Render last set.
    // Bold adds the share by which Render thickens the glyph.
    return static_cast<float>(units) / shape.face->units_per_EM + (bold ? shape.boldness : 0);
}

const Glyphs::Image& Glyphs::Rasterize(const Key& key) {
    static std::map<Key, Image> images;
    if (const auto known = images.find(key); known != images.end()) return known->second;
    // The whole cache goes at once, and with it every reference given out before.
    if (images.size() >= MaxCachedImages) images.clear();
    return images[key] = Render(key);
}
