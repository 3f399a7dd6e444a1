/*
 * Lays out the rows of a debug page from the top down, using a running position. `Next` leaves the
 * present row and sets the height of the new one; `Span` and `Cell` then turn distances along that
 * row into spots measured from the page's top left. A caller must call `Next` before placing its
 * own buttons with `Action`, while headings, switches and values call it themselves.
 */
#include "content/devtools/debug_rows.h"

#include "engine/ui/toggle.h"

using namespace Theme;

namespace {

constexpr float Gap = 12;
constexpr float Inset = 22;

}  // namespace

void DebugRows::Next(float height) {
    // Adds the height of the row being left, so the first row starts at 12 and, after a heading of
    // 40, the next starts at 64.
    _top += _height + Gap;
    _height = height;
}

Spot DebugRows::Span(float from, float to) const {
    return At(Anchor::TopLeft, {(from + to) / 2, -_top - _height / 2}, {to - from, _height});
}

Spot DebugRows::Cell(int index, int count) const {
    // Counting one gap more than the width lets the last part end at the row's edge: for two parts
    // the pitch is 592 / 2 = 296, giving 0 to 284 and 296 to 580.
    const float pitch = (Width + Gap) / static_cast<float>(count);
    const float from = pitch * static_cast<float>(index);
    return Span(from, from + pitch - Gap);
}

Button& DebugRows::Action(std::string name, const Spot& spot, const ButtonLook& look, Listener<> action) {
    Button& button = RaisedButton(*_page, std::move(name), spot, look);
    button.onClick.Add(std::move(action));
    return button;
}

void DebugRows::Heading(std::string text) {
    Next(40);
    Title(*_page, "Heading", std::move(text), Span(4, Width), 26, Palette::Slate).SetAlignment(Anchor::Left);
}

Toggle& DebugRows::Switch(std::string name, std::string caption, Listener<bool> onChange) {
    Next(74);
    Caption(std::move(caption), 430);
    const Spot lever = At(Anchor::TopRight, {-Inset - 46, -_top - _height / 2}, {100, 56});
    Toggle& toggle = Theme::Switch(*_page, std::move(name), lever);
    toggle.onValueChanged.Add(std::move(onChange));
    return toggle;
}

void DebugRows::Value(std::string name, std::string caption, std::string value) {
    constexpr float Middle = 300;
    Next(58);
    Caption(std::move(caption), Middle);
    Text(*_page, std::move(name), std::move(value), Span(Middle, Width - Inset), 24)
        .SetAlignment(Anchor::Right);
}

void DebugRows::LongValue(std::string name, std::string caption, std::string value) {
    constexpr float Middle = 170;
    Next(58);
    Caption(std::move(caption), Middle);
    Text(*_page, std::move(name), std::move(value), Span(Middle, Width - Inset), 18)
        .SetAlignment(Anchor::Right);
}

void DebugRows::Caption(std::string text, float width) {
    Plate(*_page, "Row", Span(0, Width), Palette::Sand, 20);
    // `width` is where the caption ends, measured from the row's left: 430 leaves 408 for the
    // text.
    Title(*_page, "Caption", std::move(text), Span(Inset, width), 28).SetAlignment(Anchor::Left);
}
