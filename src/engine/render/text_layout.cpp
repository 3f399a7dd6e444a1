/*
 * Turns marked-up text into placed lines of letters, converts between byte offsets and positions,
 * and draws the glyphs. The constructor's steps depend on their order: breaking lines adds up the
 * advances, and placing measures the broken lines. A line is a range of the shared letters, whose
 * x counts from the line's left edge. Raster sizes are chosen only on drawing, from the list's
 * scale.
 */
#include "engine/render/text_layout.h"

#include "engine/render/draw_list.h"
#include "engine/render/glyphs.h"
#include "engine/render/letters.h"

namespace {

/// How far above the baseline capitals and Chinese characters have their middle, as a share of the size.
constexpr float MiddleHeight = 0.35f;
/// A box made to a text's measured width must hold it despite rounding.
constexpr float WidthSlack = 0.05f;

/// 0 at the left or top, 1 at the right or bottom.
template <class Align>
float Share(Align align) {
    // Relies on the enums' values being 0, 1 and 2, from left or top onwards.
    return static_cast<float>(align) / 2;
}

/// Small text is rasterised at the very size it shows at. Large text comes in coarser steps and is scaled,
/// so that a growing title does not fill the atlas.
constexpr int LargestExactSize = 72;

int RasterSize(float pixelSize) {
    constexpr int Step = 8;
    constexpr int Largest = 320;
    const int size = std::clamp(RoundToInt(pixelSize), 1, Largest);
    // Rounds up to a multiple of 8: 73 gives 80.
    return size <= LargestExactSize ? size : (size + Step - 1) / Step * Step;
}

/// Moves the pen on to the pixel grid and returns the phase that makes up for it.
int Snap(Vec2& pen, const DrawList& list, float pixelsPerUnit, int phases) {
    const Vec2 pixel = list.ToPixels({pen, 0});
    // With 4 phases, 10.3 rounds to 10.25: the pen goes to pixel 10 and the phase stands for the
    // quarter. Vertically there are only whole pixels.
    const float x = std::round(pixel.x * phases) / phases;
    pen += (Vec2(std::floor(x), std::round(pixel.y)) - pixel) / pixelsPerUnit;
    return RoundToInt((x - std::floor(x)) * Glyphs::Phases);
}

}  // namespace

TextLayout::TextLayout(std::string_view utf8, const TextStyle& style, const Rect& box)
    : _font(style.font), _letters(std::make_shared<std::vector<Letter>>(ReadLetters(utf8, style))) {
    for (Letter& letter : *_letters)
        letter.advance = Glyphs::Advance(_font, letter.code, letter.bold) * letter.size;
    BreakLines(style.wrap ? box.Width() + WidthSlack : INFINITY);
    // `BreakLines` has no letter to take this offset from. Using the text's size lets a caret
    // stand at the very end, even in an empty text.
    _lines.back().endOffset = utf8.size();
    Place(style, box);
}

Vec2 TextLayout::Measure(std::string_view utf8, const TextStyle& style, float width) {
    TextStyle fromCorner = style;
    fromCorner.horizontal = HorizontalAlign::Left;
    fromCorner.vertical = VerticalAlign::Top;
    // In an infinite box, `Place` would multiply infinity by the left share of 0 and get NaN.
    const float finiteWidth = std::min(width, std::numeric_limits<float>::max());
    return TextLayout(utf8, fromCorner, {{0, 0}, {finiteWidth, 0}}).Extent().Size();
}

std::string TextLayout::WithoutMarkup(std::string_view utf8) {
    std::string plain;
    for (const Letter& letter : ReadLetters(utf8, {})) {
        plain += letter.code == U'?' ? "?" : utf8.substr(letter.offset, letter.length);
    }
    return plain;
}

void TextLayout::BreakLines(float width) {
    const std::vector<Letter>& letters = *_letters;
    std::size_t first = 0;
    std::size_t lastChance = 0;
    float used = 0;
    // Letters from `end` up to `next`, a line break or trailing spaces, belong to no line.
    const auto endLine = [&](std::size_t end, std::size_t next) {
        _lines.push_back({.first = first, .end = end, .endOffset = letters[end].offset});
        first = next;
        used = 0;
    };
    // Take "ab cd" where four equal letters fit and a break is allowed before c. At d the line
    // ends after b, the space is dropped, and `i` goes back to c to measure it afresh.
    for (std::size_t i = 0; i < letters.size();) {
        const Letter& letter = letters[i];
        if (i > first && CanBreakBetween(letters[i - 1].code, letter.code)) lastChance = i;
        if (letter.code == U'\n') {
            endLine(i, i + 1);
            i = first;
        } else if (i > first && letter.code != U' ' && used + letter.advance > width) {
            // With no chance since `first`, the word is split before letter `i`. As `i` is past
            // `first` here, each line takes at least one letter, even in a box narrower than that.
            const std::size_t next = lastChance > first ? lastChance : i;
            std::size_t end = next;
            while (end > first && letters[end - 1].code == U' ') --end;
            endLine(end, next);
            i = lastChance = first;
        } else {
            used += letter.advance;
            ++i;
        }
    }
    // Added even when there are no letters, because the constructor and `Place` call
    // `_lines.back()`. A final line break thus gives an empty last line.
    _lines.push_back({.first = first, .end = letters.size()});
}

void TextLayout::Place(const TextStyle& style, const Rect& box) {
    // Lines are stacked down from 0 and lifted afterwards, since vertical alignment needs the
    // total height.
    float top = 0;
    for (Line& line : _lines) {
        const std::span<Letter> letters = std::span(*_letters).subspan(line.first, line.end - line.first);
        float width = 0;
        // An empty line takes the style's size, so that it keeps its height.
        float size = letters.empty() ? style.size : 0;
        for (Letter& letter : letters) {
            letter.x = width;
            width += letter.advance;
            size = std::max(size, letter.size);
        }
        const float left = box.min.x + (box.Width() - width) * Share(style.horizontal);
        line.area = {{left, top - size * LineHeight}, {left + width, top}};
        line.baseline = line.area.Center().y - size * MiddleHeight;
        top -= size * LineHeight;
    }

    const float height = -_lines.back().area.min.y;
    // The y of the text's top: in a box 10 high, text 4 high starts 0, 3 or 6 below the box's top.
    const float rise = box.max.y - (box.Height() - height) * Share(style.vertical);
    _extent = {{INFINITY, rise - height}, {-INFINITY, rise}};
    for (Line& line : _lines) {
        line.area.min.y += rise;
        line.area.max.y += rise;
        line.baseline += rise;
        _extent.min.x = std::min(_extent.min.x, line.area.min.x);
        _extent.max.x = std::max(_extent.max.x, line.area.max.x);
    }
}

Rect TextLayout::CaretAt(std::size_t offset) const {
    for (const Line& line : _lines) {
        // An offset at which one line ends and the next begins counts as the end of the upper
        // line. The last line takes whatever is left.
        if (offset > line.endOffset && &line != &_lines.back()) continue;
        float x = line.area.max.x;
        // Walks back to the first letter at or after `offset`; if there is none, the caret stays
        // at the line's right edge.
        for (std::size_t i = line.end; i > line.first && (*_letters)[i - 1].offset >= offset; --i) {
            x = line.area.min.x + (*_letters)[i - 1].x;
        }
        return {{x, line.area.min.y}, {x, line.area.max.y}};
    }
    return {};
}

std::size_t TextLayout::OffsetAt(Vec2 point) const {
    for (const Line& line : _lines) {
        // Points above the text fall to the first line, points below it to the last.
        if (point.y < line.area.min.y && &line != &_lines.back()) continue;
        for (std::size_t i = line.first; i < line.end; ++i) {
            const Letter& letter = (*_letters)[i];
            if (point.x < line.area.min.x + letter.x + letter.advance / 2) return letter.offset;
        }
        return line.endOffset;
    }
    return 0;
}

void TextLayout::Draw(DrawList& list, const TextInk& ink) const {
    if (ink.color.a <= 0) return;
    // All rims go under all letters; drawn letter by letter, a rim would cover its neighbour.
    if (ink.outlineWidth > 0) DrawGlyphs(list, ink, /*rim=*/true);
    DrawGlyphs(list, ink, /*rim=*/false);
}

void TextLayout::DrawGlyphs(DrawList& list, const TextInk& ink, bool rim) const {
    const float pixelsPerUnit = list.PixelsPerUnit({_extent.Center(), 0});
    // Stops zero and NaN before the divisions below.
    if (!(pixelsPerUnit > 0)) return;
    const bool upright = list.IsUpright();
    for (const Line& line : _lines) {
        for (std::size_t i = line.first; i < line.end; ++i) {
            const Letter& letter = (*_letters)[i];
            Glyphs::Key key{_font, letter.code, RasterSize(letter.size * pixelsPerUnit), letter.bold};
            const bool exact = key.pixelSize <= LargestExactSize;
            // Layout units to a raster pixel: a letter of size 10 from a raster of 80 gives 0.125.
            const float unit = exact ? 1 / pixelsPerUnit : letter.size / static_cast<float>(key.pixelSize);
            Vec2 pen{line.area.min.x + letter.x, line.baseline};
            // Snapping only helps where raster pixels match screen pixels. Wide letters go to
            // whole pixels, so they need one raster, not one for each phase.
            if (exact && upright)
                key.phase = Snap(pen, list, pixelsPerUnit, IsWide(letter.code) ? 1 : Glyphs::Phases);
            // Twice the outline's width in raster pixels: 0.5 at a unit of 0.25 gives 4. At least
            // 1, so that a thin outline does not vanish.
            if (rim) key.rim = std::max(1, RoundToInt(2 * ink.outlineWidth / unit));

            const Glyphs::Image& image = Glyphs::Rasterize(key);
            if (!image.sprite) continue;
            // The ink's alpha is multiplied in below, so it is taken out of the default colour
            // here, or it would count twice.
            const Color own = rim ? ink.outlineColor : letter.color.value_or(ink.color.WithAlpha(1));
            list.AddQuad({.sprite = image.sprite, .color = own.WithAlpha(own.a * ink.color.a)},
                         {pen + image.area.min * unit, pen + image.area.max * unit});
        }
    }
}
