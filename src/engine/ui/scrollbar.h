#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

enum class Orientation { Horizontal, Vertical };

/// A handle on a track. Its value runs from 0 at the left or bottom to 1 at the right or top.
class Scrollbar final : public Control, public DragHandler {
public:
    explicit Scrollbar(Orientation orientation = Orientation::Vertical)
        : _axis(orientation == Orientation::Vertical ? 1 : 0) {}

    /// Raised by every `SetValue` and every move of the handle by the pointer.
    Signal<float> onValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    /// The scrollbar sets the handle's anchors within its parent, and hides it when there is nothing to
    /// scroll.
    void SetHandle(Ref<UiRect> handle);
    /// Shows a position and the share of the whole that is in view, and tells nobody.
    void Show(float value, float share);

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    /// From 0 to 1 along the track.
    float TrackPosition(Vec2 screenPoint) const;

    int _axis;
    float _value = 0;
    float _share = 0.2f;
    /// From the handle's lower end to where the pointer holds it.
    float _grip = 0;
    Ref<UiRect> _handle;
};
