/*
 * Fades a press in and out as a tint and a scale on the graphics at and below a node: the pointer
 * handlers call ShowPressed, and Affect turns the present PressDepth into changes to the context.
 */
#include "engine/ui/control.h"

#include "engine/core/time.h"
#include "engine/ui/ui_context.h"

namespace {
constexpr float PressSeconds = 0.08f;
}

void Control::OnDisable() {
    _held = _looksPressed = false;
    _depthAtChange = 0;
}

void Control::OnPointerDown(const PointerEvent&) {
    _held = _interactable;
    ShowPressed(_held);
}

void Control::OnPointerUp(const PointerEvent&) {
    _held = false;
    ShowPressed(false);
}

void Control::OnPointerEnter(const PointerEvent&) {
    ShowPressed(_held);
}

void Control::OnPointerExit(const PointerEvent&) {
    ShowPressed(false);
}

// The depth is sampled before the time and direction change, so a reversal carries on from where
// it stands: let go after 0.04 s, it falls from 0.5 to 0 in another 0.04 s.
void Control::ShowPressed(bool pressed) {
    _depthAtChange = PressDepth();
    _changedAt = Time::HostNow();
    _looksPressed = pressed;
}

float Control::PressDepth() const {
    const float change = static_cast<float>(Time::HostNow() - _changedAt) / PressSeconds;
    return Clamp01(_depthAtChange + (_looksPressed ? change : -change));
}

void Control::Affect(UiContext& context) {
    const float depth = PressDepth();
    context.tint = context.tint * (_interactable ? Lerp(normalColor, pressedColor, depth) : disabledColor);
    if (depth == 0) return;
    const float scale = Lerp(1.0f, pressedScale, depth);
    const Vec3 centre = GetNode().TransformPoint({GetRect().LocalRect().Center(), 0});
    // Uses the outer drawScale, so it must come before that is multiplied.
    context.drawShift += centre * (1 - scale) * context.drawScale;
    context.drawScale *= scale;
}
