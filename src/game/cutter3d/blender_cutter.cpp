/*
 * Sends a cutting line across the mesh at a steady pace, projected on to the camera's near plane.
 */
#include "game/cutter3d/blender_cutter.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace {

constexpr float CutInterval = 0.2f;

}  // namespace

void BlenderCutter::OnStart() {
    _cam = Camera::Main();
    _renderer = GetNode().Get<MeshRenderer>();
}

void BlenderCutter::OnFrame() {
    _timer += Time::Delta();
    if (_timer <= CutInterval) return;
    // Keeps the remainder, so the pace holds: 0.23 leaves 0.03.
    _timer -= CutInterval;

    const auto rayThrough = [this](float offset) {
        return _cam->ViewportPointToRay(
            _cam->WorldToViewportPoint(GetNode().Position() + Vec3(offset, 0, 0)));
    };
    // The whole width to either side, so the ends lie well beyond the mesh.
    const float width = _renderer->WorldBounds().Size().x;
    const Ray right = rayThrough(width);
    OnObjectCut(rayThrough(-width).PointAt(_cam->nearClip), right.PointAt(_cam->nearClip), right.direction);
}
