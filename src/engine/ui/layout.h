#pragma once

#include <optional>
#include <vector>

#include "engine/ui/ui_component.h"

// Layout runs once a frame, after the tweens, for what has changed and is on show; widths are settled before
// heights. An `axis` is 0 for x and 1 for y. After changing a public field of a component that has been laid
// out already, call `Layout::MarkDirty`.

/// A component that takes part in layout: switching it on or off lays its node out anew.
class LayoutComponent : public UiComponent {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Overrides what a group or a fitter makes of its node.
class LayoutElement final : public LayoutComponent {
public:
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    /// Its share of the room left over along a row or column that controls its size.
    float flexible = 0;
    /// The group above leaves it alone.
    bool ignoreLayout = false;
};

enum class Fit { None, Preferred };

/// Sizes its rectangle, about the pivot, to the text or the group on its node.
class SizeFitter final : public LayoutComponent {
public:
    explicit SizeFitter(Fit horizontal = Fit::Preferred, Fit vertical = Fit::Preferred)
        : _horizontal(horizontal), _vertical(vertical) {}

    void SetHorizontalFit(Fit fit);
    bool Fits(int axis) const { return (axis == 0 ? _horizontal : _vertical) == Fit::Preferred; }

private:
    Fit _horizontal;
    Fit _vertical;
};

/// Places the active children of its node, and anchors them to its top left corner.
class LayoutGroup : public LayoutComponent {
public:
    Margins padding;
    /// Where the children sit when there is room to spare.
    Vec2 alignment = Anchor::TopLeft;

    virtual float PreferredSize(int axis) const = 0;
    virtual void Arrange(int axis) = 0;

protected:
    std::vector<UiRect*> Members() const;
    float Padding(int axis) const { return (padding.Lower() + padding.Upper())[axis]; }
    /// Where something of this size begins, measured from the left or the top.
    float AlignedStart(int axis, float size) const;
    static void Put(UiRect& member, int axis, float start, float size);
};

/// What a row or column does to its children's width or height.
enum class ChildSize {
    /// Leaves it to the child, or to the child's own fitter.
    Own,
    Preferred,
    /// Across the line, all the room; along it, equal shares.
    Fill,
};

class LineLayout : public LayoutGroup {
public:
    float spacing = 0;
    ChildSize childWidth = ChildSize::Own;
    ChildSize childHeight = ChildSize::Own;

    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;

protected:
    explicit LineLayout(int mainAxis) : _mainAxis(mainAxis) {}

private:
    ChildSize Sizing(int axis) const { return axis == 0 ? childWidth : childHeight; }
    float WantedSize(const UiRect& member, int axis) const;
    void ArrangeAlong();
    void ArrangeAcross();

    int _mainAxis;
};

/// A row, from left to right.
class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

/// A column, from the top down.
class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

/// Equal cells, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0};
    /// 0 for as many as fit.
    int columns = 0;

    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;

private:
    int ColumnCount() const;
};

namespace Layout {

/// What the node's layout element, group or text asks for, in that order; without any, its present size.
float PreferredSize(const UiRect& rect, int axis);
/// Has the groups and fitters that depend on this rectangle run again.
void MarkDirty(const UiRect& rect);

/// For the frame loop.
void RunPending();
/// For `VisibilityGroup`: layout that was put off because it was hidden may be due now.
void RetryHidden();

}  // namespace Layout
