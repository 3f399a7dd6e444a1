#pragma once

#include "engine/ui/scrollbar.h"

/// Moves its content along one axis by drag, fling, wheel or scrollbar, and clips it to its own rectangle.
/// Give the node an image, a clear one if need be, so that it can be dragged between its rows.
class ScrollView final : public UiComponent, public DragHandler, public WheelHandler {
public:
    explicit ScrollView(Orientation orientation = Orientation::Vertical)
        : _axis(orientation == Orientation::Vertical ? 1 : 0) {}

    /// A child of this node. Content smaller than the view rests at the top or the left.
    Ref<UiRect> content;

    /// Ties the two together: setting the scrollbar's value scrolls the view.
    void SetScrollbar(Ref<Scrollbar> scrollbar);
    /// From 0 with the content's bottom or left end in view to 1 with its top or right end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    void Affect(UiContext& context) override;

    /// Moves the live views on, after the frame's layout. For the frame loop.
    static void AdvanceAll();

private:
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    void Advance(float seconds);
    /// How far the content can move.
    float Travel() const;
    /// How far it has moved from position 0.
    float Offset() const;
    void SetOffset(float offset);
    float PointerAlongAxis(Vec2 screenPoint) const;

    int _axis;
    Ref<Scrollbar> _scrollbar;
    bool _dragging = false;
    float _lastPointer = 0;
    float _draggedThisFrame = 0;
    float _velocity = 0;
    /// A position that was set, to be applied again once the content has been laid out.
    std::optional<float> _wantedPosition;
};
