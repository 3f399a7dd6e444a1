/*
 * Picks one of two camera setups by the screen's shape and applies field of view, orthographic
 * size and panel offset together. `OnCreate` has to store the panel's position before `SetFov`,
 * because both modes end in `Apply`, which places the panel from that origin.
 */
#include "game/effects/camera_fov_adjuster.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

bool IsScreenNarrow(float ratio) {
    // A screen of 1080 by 2340 gives about 2.17 and is narrow at a ratio of 2; 1080 by 1920 gives
    // 1.78 and is not.
    return Screen::Size().y / Screen::Size().x >= ratio;
}

void CameraFOVAdjuster::OnCreate() {
    if (TopPanel) _originPosition = TopPanel->AnchoredPosition();
    SetFov();
}

void CameraFOVAdjuster::OnEnable() {
    // The panel may have been moved while this was off; a later mode starts from where it is now.
    if (TopPanel) _originPosition = TopPanel->AnchoredPosition();
}

void CameraFOVAdjuster::SetFov() {
    if (IsScreenNarrow(NarrowScreenRatio)) {
        SetNarrowMode();
    } else {
        SetNormalMode();
    }
}

void CameraFOVAdjuster::SetNarrowMode() {
    Apply(static_cast<float>(NarrowScreenRenderCamFOV), NarrowScreenCutCamSize, IPhoneXUIOffset);
    if (_BlenderProgression)
        _BlenderProgression->SetPosition(_BlenderProgression->Position() +
                                         Vec3(0, BlenderProgressionRise, 0));
}

void CameraFOVAdjuster::SetNormalMode() {
    Apply(StandardRenderCamFOV, StandardCutCamSize, 0);
}

void CameraFOVAdjuster::Apply(float fieldOfView, float size, float panelOffset) {
    RenderCamera->fieldOfView = fieldOfView;
    for (const Ref<Camera>& camera : OrtographicCameras) camera->orthographicSize = size;
    // Measured from the stored origin, so applying a mode twice does not shift the panel twice.
    if (TopPanel) TopPanel->SetAnchoredPosition(_originPosition - Vec2(0, panelOffset));
}
