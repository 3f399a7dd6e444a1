/*
 * Follows the pointer from press to release, gathering what lies under it and showing the optional
 * line and hand. Each frame of a drag adds to `_foundObjects` and moves the end of the line; the
 * release sends both to the listeners of `OnLineDrawn`.
 */
#include "game/cutter3d/screen_space_cutter.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"

namespace {

// Keeps the drawn line clear of the near plane, where it could be clipped.
constexpr float LineBeyondNearPlane = 0.5f;
constexpr float RayLength = 100;

}  // namespace

void ScreenSpaceCutter::OnStart() {
    _cam = Camera::Main();
    _dragging = false;
    ShowGuides(false);
}

void ScreenSpaceCutter::OnFrame() {
    if (!_dragging && Input::PointerPressed()) BeginDrag();
    if (!_dragging) return;
    // Runs before the release is looked at, so even a press and release in one frame has an end
    // point.
    Drag();
    if (Input::PointerReleased()) EndDrag();
}

void ScreenSpaceCutter::BeginDrag() {
    ShowGuides(true);
    // Kept in viewport coordinates, so at the release both ends are projected with the camera as
    // it then stands.
    _startViewport = _cam->ScreenToViewportPoint(Input::PointerPosition());
    _startWorld = PointerInWorld();
    _dragging = true;
    _foundObjects.clear();
}

void ScreenSpaceCutter::Drag() {
    const Vec2 pointer = Input::PointerPosition();
    _endWorld = PointerInWorld();
    _endViewport = _cam->ScreenToViewportPoint(pointer);
    MoveHand(pointer);
    SetCutLine();

    // Takes up to eight hits a frame, the size of `_results`.
    const int count = Physics3D::Raycast(_cam->ScreenPointToRay(pointer), _results, RayLength, SliceLayer);
    for (const RaycastHit3D& hit : std::span(_results.begin(), count)) {
        const Ref<Node> object = hit.collider->GetNode();
        // The pointer stays over an object for several frames, but it is listed once, in the order
        // of first contact.
        if (std::ranges::find(_foundObjects, object) == _foundObjects.end()) _foundObjects.push_back(object);
    }
}

void ScreenSpaceCutter::EndDrag() {
    ShowGuides(false);
    _dragging = false;
    // Something that the drag crossed may have fallen out of the scene since.
    std::erase_if(_foundObjects, [](const Ref<Node>& object) { return !object || object->IsDoomed(); });
    const Ray end = _cam->ViewportPointToRay(_endViewport);
    // Sent even when nothing was crossed, so listeners must expect an empty list.
    OnLineDrawn(_cam->ViewportPointToRay(_startViewport).PointAt(_cam->nearClip), end.PointAt(_cam->nearClip),
                end.direction, _foundObjects);
}

void ScreenSpaceCutter::MoveHand(Vec2 position) {
    if (Hand) Hand->SetPosition(Vec3(position, Hand->Position().z) + HandOffset);
}

void ScreenSpaceCutter::SetCutLine() {
    if (CutLine) CutLine->points = {_startWorld, _endWorld};
}

void ScreenSpaceCutter::ShowGuides(bool shown) {
    if (CutLine) CutLine->SetEnabled(shown);
    if (Hand) Hand->SetActive(shown);
}

Vec3 ScreenSpaceCutter::PointerInWorld() const {
    return _cam->ScreenToWorldPoint({Input::PointerPosition(), _cam->nearClip + LineBeyondNearPlane});
}
