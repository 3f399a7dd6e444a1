#pragma once

#include <vector>

#include "engine/scene/node.h"

class BuoyancyEffector2D;

/// Ice cubes that float in the juice at a height that goes with the stars. Hidden until placed.
class IceCubeHandler : public Component {
public:
    std::vector<Ref<Node>> IceCubes;
    Ref<BuoyancyEffector2D> BuoyancyEffector;
    float XOffsetMin = -5;
    float XOffsetMax = 5;
    float Stars3Height = 2.3f;
    float Stars2Height = 1.6f;
    float Stars1Height = 1.3f;

    /// `x` runs from -300 to 300.
    void EnableAtXPosition(float x, int stars);
    /// Carries `s` from the range a1..a2 over to b1..b2.
    static float ReMap(float s, float a1, float a2, float b1, float b2);

private:
    void OnStart() override;
};
