#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

/// Marks a rocket.
class Rocket : public Component {};

/// Puts its rocket back among the idle ones shortly after each launch.
class RocketRecycle : public Component {
public:
    /// Shared with whatever launches them.
    std::shared_ptr<std::vector<Ref<Node>>> rockctLine = std::make_shared<std::vector<Ref<Node>>>();

private:
    void OnEnable() override;

    void Recycle();
};
