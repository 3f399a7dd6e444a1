#pragma once

#include "engine/ui/ui_component.h"

/// Fades and switches everything on and below its node, which stays active. At alpha 0 it is all neither
/// drawn, hit nor laid out.
class VisibilityGroup final : public UiComponent {
public:
    /// Off, the graphics still stop the pointer, but nothing answers it.
    bool interactable = true;
    /// Off, the pointer passes through.
    bool blocksRaycasts = true;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    /// Alpha 1 with both switches on, or alpha 0 with both off.
    void SetShown(bool shown);

    /// No group on or above the node has alpha 0.
    static bool Shows(const Node& node);
    /// No group on or above the node is hidden or not interactable.
    static bool AllowsInput(const Node& node);

    void Affect(UiContext& context) override;

private:
    void OnDisable() override;

    float _alpha = 1;
};
