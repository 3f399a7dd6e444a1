/*
 * Sets and draws text, measuring it as late as possible. Setters that change the text or style go
 * through Invalidate, which drops the cached results and marks the layout dirty; Lines and
 * PreferredSize work them out again when asked. Lines uses the shrunk style and the present
 * rectangle, whereas PreferredSize measures at the full font size.
 */
#include "engine/ui/label.h"

#include "engine/ui/layout.h"

namespace {

constexpr float ShrinkStep = 0.94f;

template <class Field>
TextStyle With(TextStyle style, Field TextStyle::*field, Field value) {
    style.*field = value;
    return style;
}

}  // namespace

Label::Label(std::string text, float fontSize, Color ink) : _text(std::move(text)), _style{.size = fontSize} {
    color = ink;
    hitTarget = false;
}

void Label::OnEnable() {
    // MarkDirty passes over inactive roots, so a text set in the meantime may not have been laid
    // out.
    Layout::MarkDirty(GetRect());
}

void Label::Invalidate() {
    _lines.reset();
    _unwrappedSize.reset();
    _wrappedSize.reset();
    Layout::MarkDirty(GetRect());
}

Label& Label::SetText(std::string text) {
    if (text == _text) return *this;
    _text = std::move(text);
    Invalidate();
    return *this;
}

std::string Label::PlainText() const {
    return _style.markup ? TextLayout::WithoutMarkup(_text) : _text;
}

Label& Label::SetStyle(const TextStyle& style) {
    if (std::exchange(_style, style) != style) Invalidate();
    return *this;
}

Label& Label::SetFontSize(float size) {
    return SetStyle(With(_style, &TextStyle::size, size));
}

Label& Label::SetBold(bool bold) {
    return SetStyle(With(_style, &TextStyle::bold, bold));
}

Label& Label::SetWrap(bool wrap) {
    return SetStyle(With(_style, &TextStyle::wrap, wrap));
}

Label& Label::SetMarkup(bool markup) {
    return SetStyle(With(_style, &TextStyle::markup, markup));
}

Label& Label::SetAlignment(Vec2 alignment) {
    TextStyle style = _style;
    // Relies on the order of the enums: 0, 0.5 and 1 become 0, 1 and 2. The vertical axis is
    // flipped, as anchors count from the bottom: a y of 1 gives 0, the top.
    style.horizontal = static_cast<HorizontalAlign>(RoundToInt(2 * alignment.x));
    style.vertical = static_cast<VerticalAlign>(RoundToInt(2 * (1 - alignment.y)));
    return SetStyle(style);
}

Label& Label::SetShrinkToFit(float leastSize) {
    _leastSize = leastSize;
    // Only the set lines depend on the least size; the preferred sizes ignore shrinking and stay
    // valid.
    _lines.reset();
    return *this;
}

TextStyle Label::FittedStyle(Vec2 box) const {
    TextStyle style = _style;
    // From size 40 with a least size of 30 it tries 40, 37.6, 35.3, 33.2 and 31.2, then settles
    // for 30 unmeasured, so the text may still stick out.
    while (_leastSize > 0 && style.size > _leastSize) {
        const Vec2 size = TextLayout::Measure(_text, style, box.x);
        if (size.x <= box.x && size.y <= box.y) break;
        style.size = std::max(_leastSize, style.size * ShrinkStep);
    }
    return style;
}

const TextLayout& Label::Lines() const {
    const Rect box = GetRect().LocalRect();
    // The box is compared in full, so a moved pivot also sets the text again, not just a new size.
    if (!_lines || box != _linesBox) {
        _lines.emplace(_text, FittedStyle(box.Size()), box);
        _linesBox = box;
    }
    return *_lines;
}

float Label::PreferredSize(int axis) const {
    // Rounded up, so that a rectangle of this width never wraps the text by a rounding error.
    if (!_unwrappedSize) _unwrappedSize = glm::ceil(TextLayout::Measure(_text, _style));
    const float width = GetRect().Width();
    // Text that fits on its lines unwrapped needs no second measurement for its height.
    if (axis == 0 || width >= _unwrappedSize->x) return (*_unwrappedSize)[axis];
    // Remembers one width only; a height asked for at another width is measured afresh.
    if (!_wrappedSize || _wrappedSize->x != width) {
        _wrappedSize = {width, std::ceil(TextLayout::Measure(_text, _style, width).y)};
    }
    return _wrappedSize->y;
}

void Label::Draw(DrawList& list, const Mat4& transform, Color tint) const {
    if (_text.empty() || color.a <= 0) return;
    if (shadowOffset != Vec2(0)) {
        Mat4 shifted = transform;
        // Moves the origin by the offset in the node's own space, so the shadow turns and scales
        // with the text. It is drawn first to lie behind.
        shifted[3] = transform * Vec4(shadowOffset, 0, 1);
        // Fades with the text: a shadow alpha of 0.3 under a text alpha of 0.5 gives 0.15 before
        // the tint.
        const Color shadow = shadowColor.WithAlpha(shadowColor.a * color.a) * tint;
        list.SetTransform(shifted);
        Lines().Draw(list, {shadow, outlineWidth, shadow.WithAlpha(1)});
    }
    list.SetTransform(transform);
    Lines().Draw(list, {color * tint, outlineWidth, outlineColor * tint.WithAlpha(1)});
}
