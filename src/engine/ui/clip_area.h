#pragma once

#include "engine/ui/ui_component.h"

/// Cuts the graphics on and below its node, and their pointer hits, to the upright box around its rectangle.
class ClipArea final : public UiComponent {
public:
    void Affect(UiContext& context) override;
};
