#include "engine/ui/scroll_view.h"

#include "engine/core/failures.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "engine/ui/ui_context.h"
#include "engine/ui/visibility_group.h"

namespace {

constexpr float UnitsPerNotch = 80;
/// The share of a fling's speed that is left after a second.
constexpr float FlingRetention = 0.1f;
/// How quickly, per second, the speed to fling with follows the pointer's.
constexpr float SpeedTracking = 20;
constexpr float RestingSpeed = 10;

}  // namespace

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = 0;
}

void ScrollView::Affect(UiContext& context) {
    context.ClipTo(GetRect().WorldRect());
}

void ScrollView::SetScrollbar(Ref<Scrollbar> scrollbar) {
    if (_scrollbar) _scrollbar->onValueChanged.Remove({this, &ScrollView::SetNormalizedPosition});
    _scrollbar = scrollbar;
    if (_scrollbar) _scrollbar->onValueChanged.Add({this, &ScrollView::SetNormalizedPosition});
}

float ScrollView::Travel() const {
    return content ? (content->Size() - GetRect().Size())[_axis] : 0;
}

float ScrollView::Offset() const {
    if (!content) return 0;
    const Vec2 contentMin = Vec2(content->GetNode().LocalPosition()) + content->LocalRect().min;
    return (GetRect().LocalRect().min - contentMin)[_axis];
}

void ScrollView::SetOffset(float offset) {
    if (!content) return;
    const float travel = Travel();
    const float restingOffset = _axis == 1 ? travel : 0;
    const float allowed = travel > 0 ? std::clamp(offset, 0.0f, travel) : restingOffset;
    if (allowed != offset) _velocity = 0;
    Vec2 position = content->AnchoredPosition();
    position[_axis] += Offset() - allowed;
    content->SetAnchoredPosition(position);
}

float ScrollView::NormalizedPosition() const {
    return Travel() > 0 ? Clamp01(Offset() / Travel()) : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    _velocity = 0;
    _wantedPosition = position;
    SetOffset(position * Travel());
}

float ScrollView::PointerAlongAxis(Vec2 screenPoint) const {
    return GetRect().ScreenToLocal(screenPoint).value_or(Vec2(_lastPointer))[_axis];
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    _velocity = 0;
    _lastPointer = PointerAlongAxis(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float pointer = PointerAlongAxis(event.position);
    _draggedThisFrame += std::exchange(_lastPointer, pointer) - pointer;
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
}

void ScrollView::OnWheel(float notches) {
    _velocity = 0;
    SetOffset(Offset() + notches * (_axis == 1 ? UnitsPerNotch : -UnitsPerNotch));
}

void ScrollView::Advance(float seconds) {
    if (_wantedPosition) SetOffset(*std::exchange(_wantedPosition, {}) * Travel());

    const InputFrame& input = Input::Unfiltered();
    if (input.pointerPressed && GetRect().ContainsScreenPoint(input.pointer)) _velocity = 0;

    float step = std::exchange(_draggedThisFrame, 0);
    if (_dragging) {
        if (seconds > 0) _velocity = Lerp(_velocity, step / seconds, SpeedTracking * seconds);
    } else if (step == 0) {
        _velocity = std::abs(_velocity) > RestingSpeed ? _velocity * std::pow(FlingRetention, seconds) : 0;
        step = _velocity * seconds;
    }
    SetOffset(Offset() + step);

    const float view = GetRect().Size()[_axis];
    if (_scrollbar) _scrollbar->Show(NormalizedPosition(), Travel() > 0 ? view / (view + Travel()) : 1);
}

void ScrollView::AdvanceAll() {
    for (const Ref<ScrollView>& view : FindLive<ScrollView>()) {
        if (VisibilityGroup::Shows(view->GetNode())) Guarded(view, [&] { view->Advance(Time::HostDelta()); });
    }
}
