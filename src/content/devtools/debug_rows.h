#pragma once

#include "content/theme/controls.h"

/// A page of the debug menu, filled row by row from the top.
class DebugRows {
public:
    static constexpr float Width = 580;

    explicit DebugRows(Node& page) : _page(page) {}

    Node& Page() const { return *_page; }

    /// Begins a row.
    void Next(float height = 76);
    /// The part of the present row between two distances from its left end.
    Theme::Spot Span(float from, float to) const;
    /// One of `count` equal parts of the present row.
    Theme::Spot Cell(int index, int count) const;

    /// A button in the present row.
    Button& Action(std::string name, const Theme::Spot& spot, const Theme::ButtonLook& look,
                   Listener<> action);

    // Each of these makes a row of its own.
    void Heading(std::string text);
    Toggle& Switch(std::string name, std::string caption, Listener<bool> onChange);
    void Value(std::string name, std::string caption, std::string value);
    /// In small print, for a value too long for one line.
    void LongValue(std::string name, std::string caption, std::string value);

private:
    void Caption(std::string text, float width);

    Ref<Node> _page;
    /// Of the present row, below the top of the page.
    float _top = 0;
    float _height = 0;
};
