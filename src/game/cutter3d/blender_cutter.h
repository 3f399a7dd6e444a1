#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

class Camera;
class MeshRenderer;

/// The blender's blade: five times a second, a level line through the mesh on its node.
class BlenderCutter : public Component {
public:
    /// Begin, end, and the direction of the view there.
    Signal<Vec3, Vec3, Vec3> OnObjectCut;

private:
    void OnStart() override;
    void OnFrame() override;

    float _timer = 0;
    Ref<MeshRenderer> _renderer;
    Ref<Camera> _cam;
};
