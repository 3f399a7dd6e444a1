/*
 * Runs scripted moves of cameras and scene objects, and keeps for each change a step that reverses
 * it. `MoveCameras` slides, detaches and switches nodes, then starts the camera tweens; the last
 * switches wait for a perspective camera to arrive. The helpers read the old state before they
 * change it and store it in `_undo`, which `Rewind` empties from the back.
 */
#include "game/effects/camera_movement_handler.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_tweens.h"
#include "engine/tween/node_tweens.h"
#include "game/effects/camera_fov_adjuster.h"

namespace {

constexpr float NarrowScreenDrop = 0.25f;

}  // namespace

void CameraMovementHandler::OnStart() {
    // Alters the stored move itself, so it must happen just once and before that move starts.
    if (IsScreenNarrow(NarrowScreenRatio)) SecondMovement.PerspectiveYMovement -= NarrowScreenDrop;
}

void CameraMovementHandler::OnFrame() {
    if (Input::KeyHeld(Key::M)) ActivateFirstMovement();
    if (Input::KeyHeld(Key::N)) ActivateSecondMovement();
}

void CameraMovementHandler::MoveCameras(const MovementParams& move) {
    for (const Ref<Node>& node : move.ObjectsToSlide) {
        Shift(node, {move.ObjectXMovement, 0, 0}, move.ObjectSlideDuration, move.MovementEasing);
    }
    for (const Ref<Node>& node : move.ObjectsToUnParent) UnParent(node);
    SetActive(move.ObjectsToHideBeforeCameraMovement, false);
    SetActive(move.ObjectsToActivateBeforeCameraMovement, true);

    for (const Ref<Node>& node : move.OrtographicCameras) {
        Shift(node, {0, move.OrtographicYMovement, 0}, move.MovementDuration, move.MovementEasing);
        if (move.ZoomCamera) Zoom(node, move);
    }
    // Called after `MoveCameras` has returned, so `move` must outlive the tween; both callers pass
    // a member of this component. It runs once for each perspective camera, and `SetActive` passes
    // over nodes already switched.
    const auto arrive = [this, &move] {
        SetActive(move.ObjectsToActivateAfterCameraMovement, true);
        SetActive(move.ObjectsToHideAfterCameraMovement, false);
    };
    for (const Ref<Node>& node : move.PerspectiveCameras) {
        const Vec3 offset{0, move.PerspectiveYMovement, move.PerspectiveZMovement};
        Shift(node, offset, move.MovementDuration, move.MovementEasing).OnComplete({this, arrive});
    }
}

Tween CameraMovementHandler::Shift(Ref<Node> node, Vec3 offset, float seconds, Ease ease) {
    const Tween tween = Tweens::Move(node, offset, seconds).SetRelative().SetEase(ease);
    _undo.emplace_back(node, [node, tween, position = node->Position()] {
        // Killed first, or a move still running would carry the node away from the restored
        // position.
        tween.Kill();
        node->SetPosition(position);
    });
    return tween;
}

void CameraMovementHandler::Zoom(Ref<Node> node, const MovementParams& move) {
    const Ref<Camera> camera = node->Get<Camera>();
    const Tween tween = Tweens::OrthographicSize(camera, move.RelativeZoomAmount, move.MovementDuration);
    tween.SetRelative().SetEase(move.MovementEasing);
    _undo.emplace_back(camera, [camera, tween, size = camera->orthographicSize] {
        tween.Kill();
        camera->orthographicSize = size;
    });
}

void CameraMovementHandler::UnParent(Ref<Node> node) {
    // The local values only hold under the old parent, so they are read before detaching, and the
    // undo sets the parent before them.
    _undo.emplace_back(node, [node, parent = node->Parent(), position = node->LocalPosition(),
                              rotation = node->LocalRotation()] {
        node->SetParent(parent);
        node->SetLocalPosition(position);
        node->SetLocalRotation(rotation);
    });
    node->SetParent(nullptr);
}

void CameraMovementHandler::SetActive(const MovementParams::Nodes& nodes, bool active) {
    for (const Ref<Node>& node : nodes) {
        // Nodes already in the wanted state get no undo step, so `Rewind` leaves them alone.
        if (!node || node->IsActive() == active) continue;
        _undo.emplace_back(node, [node, active] { node->SetActive(!active); });
        node->SetActive(active);
    }
}

void CameraMovementHandler::Rewind() {
    // Newest first: a node touched by both moves has two steps, and the older one holds the state
    // to end on.
    for (; !_undo.empty(); _undo.pop_back()) _undo.back()();
}
