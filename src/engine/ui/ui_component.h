#pragma once

#include "engine/ui/ui_rect.h"

struct UiContext;

/// A component that works on its node's rectangle. Adding one gives the node a `UiRect` if it has none.
class UiComponent : public Component {
public:
    /// Not yet available in the constructor.
    UiRect& GetRect() const { return *_rect; }

    /// Changes what this node and those below it inherit when they are drawn or hit. For the UI module.
    virtual void Affect(UiContext& /*context*/) {}

protected:
    void OnAttach() override { _rect = UiRect::Of(GetNode()); }

private:
    Ref<UiRect> _rect;
};
