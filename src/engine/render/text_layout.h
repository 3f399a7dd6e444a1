#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

class DrawList;
struct Letter;

/// `Rounded` is Quicksand, with WenQuanYi for the characters it lacks; `Plain` is WenQuanYi throughout.
enum class Font { Rounded, Plain };
enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Lengths are in the units of whatever the text is drawn into.
struct TextStyle {
    Font font = Font::Rounded;
    float size = 32;
    bool bold = false;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    /// Breaks lines that are wider than the box: between words, or between Chinese characters except
    /// where that would strand punctuation.
    bool wrap = true;
    /// Reads <color=#rrggbb>, <color=name>, <size=n> and <b>. A tag without its partner is plain text.
    bool markup = true;

    bool operator==(const TextStyle&) const = default;
};

/// The colours of a text. They can change without laying it out again.
struct TextInk {
    /// Markup replaces the hue; the alpha always counts.
    Color color;
    /// A rim around every glyph. It fades with `color`.
    float outlineWidth = 0;
    Color outlineColor = Colors::Black;
};

/// A text set in a box. It measures the same at every resolution and rasterises nothing until drawn.
/// Bytes that are not UTF-8 show as question marks. A missing font file is a `FatalError`.
class TextLayout {
public:
    static constexpr float LineHeight = 1.25f;

    TextLayout() = default;
    /// What does not fit sticks out of the box as the alignment has it.
    TextLayout(std::string_view utf8, const TextStyle& style, const Rect& box);

    /// The size of the text when wrapped to `width`.
    static Vec2 Measure(std::string_view utf8, const TextStyle& style,
                        float width = std::numeric_limits<float>::infinity());
    /// The text as it reads, without the tags that markup would consume.
    static std::string WithoutMarkup(std::string_view utf8);

    /// What the lines cover, in the box's space.
    const Rect& Extent() const { return _extent; }
    int LineCount() const { return static_cast<int>(_lines.size()); }

    /// A rectangle without width, as high as the line, before the character at this byte offset.
    Rect CaretAt(std::size_t offset) const;
    /// The byte offset of the caret position nearest to a point.
    std::size_t OffsetAt(Vec2 point) const;

    /// Draws through the list's current transform, with glyphs rasterised at the size they come out at.
    void Draw(DrawList& list, const TextInk& ink) const;

private:
    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        /// The byte offset of the last caret position in the line.
        std::size_t endOffset = 0;
        Rect area;
        float baseline = 0;
    };

    void BreakLines(float width);
    void DrawGlyphs(DrawList& list, const TextInk& ink, bool rim) const;
    void Place(const TextStyle& style, const Rect& box);

    Font _font = Font::Rounded;
    /// Shared by copies, and unchanged once laid out.
    std::shared_ptr<std::vector<Letter>> _letters;
    std::vector<Line> _lines;
    Rect _extent;
};
