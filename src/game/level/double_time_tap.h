#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/pointer_events.h"

class Camera;
class Rotator;

/// Fast-forwards the level while it is held.
class DoubleTimeTap : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    /// The control is a screen button. Otherwise it is any collider on `TapLayer`, as `Cam` sees it.
    bool UseButton = true;
    LayerMask TapLayer;
    Ref<Camera> Cam;
    float TimeScale = 2;
    std::vector<Ref<Rotator>> Rotators;

    bool IsDoubleTime() const { return _touching; }
    void StartDoubleTime();
    void StopDoubleTime();

private:
    void OnFrame() override;
    void OnPointerDown(const PointerEvent&) override { StartDoubleTime(); }
    void OnPointerUp(const PointerEvent&) override { StopDoubleTime(); }

    void SetTouching(bool touching);

    bool _touching = false;
};
