#pragma once

#include <vector>

#include "engine/scene/node.h"

class Camera;
class UiRect;

/// Whether the screen's height over its width is at least `ratio`.
bool IsScreenNarrow(float ratio);

/// Widens the cameras and moves the HUD to suit a tall screen. The two HUD parts may be left out.
class CameraFOVAdjuster : public Component {
public:
    Ref<Camera> RenderCamera;
    std::vector<Ref<Camera>> OrtographicCameras;
    Ref<UiRect> TopPanel;
    /// Raised on a tall screen, to stay on the blender.
    Ref<Node> _BlenderProgression;
    /// In pixels.
    static constexpr float BlenderProgressionRise = 230;

    float StandardRenderCamFOV = 50;
    int NarrowScreenRenderCamFOV = 60;
    float StandardCutCamSize = 9.3f;
    float NarrowScreenCutCamSize = 11.6f;
    float NarrowScreenRatio = 2;
    /// How far `TopPanel` moves down on a tall screen.
    float IPhoneXUIOffset = 60;

    void SetFov();
    void SetNarrowMode();
    void SetNormalMode();
    void SetIPhoneX() { SetNarrowMode(); }
    void SetIPhoneNormal() { SetNormalMode(); }

private:
    void OnCreate() override;
    void OnEnable() override;

    void Apply(float fieldOfView, float size, float panelOffset);

    Vec2 _originPosition{0};
};
