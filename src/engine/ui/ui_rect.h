#pragma once

#include <optional>

#include "engine/scene/node.h"

/// Points of a rectangle as fractions of its size: for anchors, pivots and alignments.
namespace Anchor {
inline const Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline const Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// Distances inward from the edges of a rectangle.
struct Margins {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Margins All(float margin) { return {margin, margin, margin, margin}; }
    Vec2 Lower() const { return {left, bottom}; }
    Vec2 Upper() const { return {right, top}; }
};

/// A node's rectangle, anchored in its parent's; 100 by 100 and centred at first. The pivot is the node's
/// position: moving the node changes the anchored position, and the other way round. Every change reaches
/// the rectangles below at once, active or not.
class UiRect final : public Component {
public:
    /// The node's rectangle, added if it has none. Every UI component brings one along, so prefer this to
    /// `Node::Add`.
    static UiRect& Of(Node& node) { return node.GetOrAdd<UiRect>(); }

    /// A fixed size, with both anchors and the pivot on the same point.
    UiRect& Place(Vec2 anchor, Vec2 anchoredPosition, Vec2 size);
    /// Covers the parent.
    UiRect& Stretch(const Margins& margins = {});

    // Setting the anchors or the pivot keeps the anchored position and the size delta.

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    UiRect& SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    UiRect& SetPivot(Vec2 pivot);
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    UiRect& SetAnchoredPosition(Vec2 position);
    /// How much larger the rectangle is than the space between its anchors.
    UiRect& SetSizeDelta(Vec2 delta);

    /// From the lower anchor to the bottom left corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    /// From the upper anchor to the top right corner.
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    UiRect& SetOffsetMax(Vec2 offset) { return SetOffsets(OffsetMin(), offset); }
    UiRect& SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    UiRect& SetSize(Vec2 size);
    UiRect& SetWidth(float width) { return SetSize({width, _size.y}); }
    UiRect& SetHeight(float height) { return SetSize({_size.x, height}); }

    /// Around the pivot, in the node's own space.
    Rect LocalRect() const { return {-_size * _pivot, _size * (1.0f - _pivot)}; }
    /// The box around the rectangle in world space, which on an overlay canvas is the screen.
    Rect WorldRect() const;
    /// The box around the rectangle in screen pixels from the bottom left, on any canvas.
    Rect ScreenRect() const { return LocalToScreen(LocalRect()); }
    /// The same for any area of the node's own space.
    Rect LocalToScreen(const Rect& area) const;
    /// The box around the rectangle in the local space of another.
    Rect BoundsIn(const UiRect& space) const;
    /// Where the point or ray meets the rectangle's plane; empty while it is scaled to nothing.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    std::optional<Vec2> RayToLocal(const Ray& ray) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

private:
    void OnAttach() override;
    void OnRearranged(Keep kept) override;
    void OnEnable() override;
    void OnDisable() override;

    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    UiRect& Update(Vec2 anchoredPosition);

    Vec2 _anchorMin = Anchor::Center;
    Vec2 _anchorMax = Anchor::Center;
    Vec2 _pivot = Anchor::Center;
    Vec2 _sizeDelta{100, 100};
    Vec2 _anchoredPosition{0};

    // As of the last `Update`. Where the node has left `_placedAt` since, somebody moved it.
    Ref<UiRect> _parent;
    Vec2 _placedAt{0};
    Vec2 _size{0};
    Rect _announcedRect{};
};
