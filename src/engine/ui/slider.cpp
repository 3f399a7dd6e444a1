#include "engine/ui/slider.h"

void Slider::SetValue(float value) {
    value = std::clamp(wholeNumbers ? std::round(value) : value, _min, _max);
    const bool changed = std::exchange(_value, value) != value;
    PlaceParts();
    if (changed) onValueChanged(value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = std::max(min, max);
    SetValue(_value);
}

void Slider::SetParts(Ref<UiRect> fill, Ref<UiRect> handle) {
    _fill = fill;
    _handle = handle;
    PlaceParts();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const UiRect& track = _handle ? UiRect::Of(*_handle->GetNode().Parent()) : GetRect();
    const std::optional<Vec2> local = track.ScreenToLocal(event.position);
    if (!IsInteractable() || !local || track.Width() <= 0) return;
    SetValue(Lerp(_min, _max, (local->x - track.LocalRect().min.x) / track.Width()));
}

void Slider::PlaceParts() {
    const float share = _max > _min ? (_value - _min) / (_max - _min) : 0;
    if (_fill) _fill->SetAnchors({0, _fill->AnchorMin().y}, {share, _fill->AnchorMax().y});
    if (_handle) _handle->SetAnchors({share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y});
}
