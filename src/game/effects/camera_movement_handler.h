#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

/// One scripted move. All distances are in world space, from where each node stands.
struct MovementParams {
    using Nodes = std::vector<Ref<Node>>;

    float MovementDuration = 1;
    Ease MovementEasing = Ease::OutQuad;

    Nodes OrtographicCameras;
    float OrtographicYMovement = 0;
    bool ZoomCamera = false;
    float RelativeZoomAmount = 0;

    Nodes PerspectiveCameras;
    float PerspectiveYMovement = 0;
    float PerspectiveZMovement = 0;

    Nodes ObjectsToSlide;
    float ObjectXMovement = 0;
    float ObjectSlideDuration = 1;

    Nodes ObjectsToUnParent;
    Nodes ObjectsToHideBeforeCameraMovement;
    Nodes ObjectsToActivateBeforeCameraMovement;
    /// These two wait for a perspective camera to arrive.
    Nodes ObjectsToActivateAfterCameraMovement;
    Nodes ObjectsToHideAfterCameraMovement;
};

/// The two camera moves of the level end: to the pouring, and on to the drink.
class CameraMovementHandler : public Component {
public:
    MovementParams FirstMovement;
    MovementParams SecondMovement;
    float NarrowScreenRatio = 2;

    void ActivateFirstMovement() { MoveCameras(FirstMovement); }
    void ActivateSecondMovement() { MoveCameras(SecondMovement); }
    /// Puts everything that the moves have touched back as it was before the first.
    void Rewind();

private:
    void OnStart() override;
    void OnFrame() override;

    void MoveCameras(const MovementParams& move);
    Tween Shift(Ref<Node> node, Vec3 offset, float seconds, Ease ease);
    void Zoom(Ref<Node> node, const MovementParams& move);
    void UnParent(Ref<Node> node);
    void SetActive(const MovementParams::Nodes& nodes, bool active);

    /// One step for each change made, oldest first.
    std::vector<Listener<>> _undo;
};
