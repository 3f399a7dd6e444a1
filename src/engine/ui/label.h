#pragma once

#include <optional>
#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

/// Text in a rectangle: white, centred, wrapped and with markup at first, and no hit target. What does not
/// fit sticks out, unless it may shrink.
class Label final : public Graphic {
public:
    explicit Label(std::string text = {}, float fontSize = TextStyle().size, Color ink = {});

    float outlineWidth = 0;
    Color outlineColor = Colors::Black;
    /// Zero for no shadow.
    Vec2 shadowOffset{0};
    Color shadowColor = Colors::Black.WithAlpha(0.3f);

    const std::string& Text() const { return _text; }
    Label& SetText(std::string text);
    /// The text as it reads, without markup.
    std::string PlainText() const;

    const TextStyle& Style() const { return _style; }
    Label& SetStyle(const TextStyle& style);
    float FontSize() const { return _style.size; }
    Label& SetFontSize(float size);
    Label& SetBold(bool bold);
    /// One of the nine `Anchor` points.
    Label& SetAlignment(Vec2 alignment);
    Label& SetWrap(bool wrap);
    Label& SetMarkup(bool markup);
    /// Lets the font shrink, as far as this size, until the text fits the rectangle; 0 for never.
    Label& SetShrinkToFit(float leastSize);

    /// The text as set in the rectangle, in the node's own space.
    const TextLayout& Lines() const;
    /// The width without wrapping, or the height at the present width.
    float PreferredSize(int axis) const override;
    void Draw(DrawList& list, const Mat4& transform, Color tint) const override;

private:
    void OnEnable() override;
    void Invalidate();
    TextStyle FittedStyle(Vec2 box) const;

    std::string _text;
    TextStyle _style;
    float _leastSize = 0;

    // Worked out when first needed.
    mutable std::optional<TextLayout> _lines;
    mutable Rect _linesBox{};
    mutable std::optional<Vec2> _unwrappedSize;
    /// A width, and the text's height at it.
    mutable std::optional<Vec2> _wrappedSize;
};
