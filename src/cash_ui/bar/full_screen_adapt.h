#pragma once

#include "engine/scene/component.h"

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
