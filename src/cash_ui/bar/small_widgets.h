#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

class HorizontalLayout;
class UiRect;

/// Gives a rectangle one of two heights, by the shape of the screen.
class FullScreenAdapt : public Component {
public:
    Ref<UiRect> rectObj;
    float heightNormal = 0;
    float heightLong = 0;

    /// At least 1.8 times as high as wide.
    static bool isLongScreen();

private:
    void OnCreate() override;
};

/// Holds the row layout of its node.
class HorizontaUpdate : public Component {
public:
    Ref<HorizontalLayout> leyout;

private:
    void OnStart() override;
};

/// Marks a rocket.
class Rocket : public Component {};

/// Puts its rocket back among the idle ones shortly after each launch.
class RocketRecycle : public Component {
public:
    /// Shared with whatever launches them.
    std::shared_ptr<std::vector<Ref<Node>>> rockctLine = std::make_shared<std::vector<Ref<Node>>>();

private:
    void OnEnable() override;
};
