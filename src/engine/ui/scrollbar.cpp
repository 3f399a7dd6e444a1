#include "engine/ui/scrollbar.h"

namespace {
/// Keeps the handle large enough to see and to hold.
constexpr float LeastShare = 0.08f;
}  // namespace

void Scrollbar::SetValue(float value) {
    Show(value, _share);
    onValueChanged(_value);
}

void Scrollbar::SetHandle(Ref<UiRect> handle) {
    _handle = handle;
    if (handle) handle->Stretch();
    Show(_value, _share);
}

void Scrollbar::Show(float value, float share) {
    _value = Clamp01(value);
    _share = std::clamp(share, LeastShare, 1.0f);
    if (!_handle) return;
    Vec2 min(0);
    Vec2 max(1);
    min[_axis] = _value * (1 - _share);
    max[_axis] = min[_axis] + _share;
    _handle->SetAnchors(min, max);
    _handle->GetNode().SetActive(_share < 1);
}

float Scrollbar::TrackPosition(Vec2 screenPoint) const {
    const Rect track = GetRect().ScreenRect();
    return track.IsEmpty() ? 0 : ((screenPoint - track.min) / track.Size())[_axis];
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    _grip = TrackPosition(event.position) - _value * (1 - _share);
    if (_grip < 0 || _grip > _share) _grip = _share / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (IsInteractable() && _share < 1) SetValue((TrackPosition(event.position) - _grip) / (1 - _share));
}
