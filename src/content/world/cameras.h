#pragma once

#include "engine/scene/node.h"

class CameraFOVAdjuster;

/// Two cameras that see the playing field alike: the pointer is read through the orthographic one, and the
/// perspective one draws.
struct CameraRig {
    Ref<Node> mainCamera;
    Ref<Node> renderCamera;
    /// These travel with the render camera. The scenery is the sky's child.
    Ref<Node> sky;
    Ref<Node> scenery;
    Ref<CameraFOVAdjuster> fovAdjuster;
};

CameraRig BuildCameras();
