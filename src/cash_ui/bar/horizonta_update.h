#pragma once

#include "engine/scene/node.h"
#include "engine/ui/layout.h"

/// Holds the row layout of its node.
class HorizontaUpdate : public Component {
public:
    Ref<HorizontalLayout> leyout;

private:
    void OnStart() override { leyout = GetNode().Get<HorizontalLayout>(); }
};
