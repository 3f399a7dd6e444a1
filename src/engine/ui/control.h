#pragma once

#include "engine/core/color.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_component.h"

/// What buttons, toggles, sliders and input fields share. A control is hit through the graphics on and below
/// its node, and becomes the selected object when pressed. Its state shows only in how those graphics are
/// drawn: their own colours and scales stay free for rules and tweens.
class Control : public UiComponent,
                public PointerDownHandler,
                public PointerUpHandler,
                public PointerEnterHandler,
                public PointerExitHandler {
public:
    // Multiplied into every graphic on and below the node.
    Color normalColor = Colors::White;
    Color pressedColor{0.9f, 0.9f, 0.9f, 1};
    Color disabledColor{0.75f, 0.75f, 0.75f, 1};
    /// How large it is drawn while pressed.
    float pressedScale = 1;

    /// A control that is not interactable still stops the pointer.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void Affect(UiContext& context) override;

protected:
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    /// From 0 at rest to 1 fully pressed.
    float PressDepth() const;
    void ShowPressed(bool pressed);

    bool _interactable = true;
    bool _held = false;
    bool _looksPressed = false;
    float _depthAtChange = 0;
    double _changedAt = 0;
};
