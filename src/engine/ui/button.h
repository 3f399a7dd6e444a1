/*
 * Turns a pointer click into a signal, and drops it silently while the control is not
 * interactable.
 */
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

class Button : public Control, public PointerClickHandler {
public:
    Button() { pressedScale = 0.95f; }

    Signal<> onClick;

private:
    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable()) onClick();
    }
};
