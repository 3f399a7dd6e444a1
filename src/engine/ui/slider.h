#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

/// A value along a horizontal track, 0 to 1 at first. Not interactable, it serves as a progress bar.
class Slider final : public Control, public DragHandler {
public:
    Slider() { disabledColor = pressedColor = Colors::White; }

    bool wholeNumbers = false;
    /// Raised by every change, the pointer's or `SetValue`'s.
    Signal<float> onValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetRange(float min, float max);

    /// The slider sets the horizontal anchors of both within their parents: the fill's span the value, the
    /// handle's sit on it. Either may be empty.
    void SetParts(Ref<UiRect> fill, Ref<UiRect> handle = {});

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void PlaceParts();

    float _value = 0;
    float _min = 0;
    float _max = 1;
    Ref<UiRect> _fill;
    Ref<UiRect> _handle;
};
