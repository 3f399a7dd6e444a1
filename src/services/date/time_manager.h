#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

/// Simple timed routines, in game time.
class TimeManager : public Component {
public:
    /// Steps counted so far by the counting form of `Once`.
    float TimeValue = 0;

    /// The one in the scene, or a new one that is kept across scenes.
    static TimeManager& Instance();

    Routine Once(float seconds, Listener<> action);
    /// Counts from 1 up to `end`, one count a step.
    Routine Once(float stepSeconds, float end, Listener<float> action);
    Routine Loop(float seconds, Listener<> action);
};
