#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Behind a hidden button: three taps within a second open the publisher's test tools on a phone.
class DebugTest : public Component {
public:
    /// The unscaled times of the taps.
    std::vector<float> times;

    void CheckDebugTest();
};
