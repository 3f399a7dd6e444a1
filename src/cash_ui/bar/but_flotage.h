#pragma once

#include "engine/scene/component.h"

/// The floating envelope, on a node with a button. It drifts to the right and is gone unless pressed in time.
class ButFlotage : public Component {
public:
    /// The local x at which it goes.
    static constexpr float EndX = 200;

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnClick();
};
