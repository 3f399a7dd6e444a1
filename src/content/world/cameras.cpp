#include "content/world/cameras.h"

#include "content/world/parts.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/effects/camera_fov_adjuster.h"
#include "game/swipe/cutting_ui.h"

namespace {

constexpr float RenderDistance = 20;
/// At this distance the scenery just fills a tall screen.
constexpr float SkyDistance = 30;
const Vec2 ScenerySize{16.1f, 34.8f};
const Vec2 SkySize{60, 34.8f};

}  // namespace

CameraRig BuildCameras() {
    Node& main = Node::Create("Main Camera");
    main.SetTag(Camera::MainTag);
    main.SetPosition({0, 0, -CuttingUI::Depth});
    Camera& cutCamera = main.Add<Camera>();
    cutCamera.layers = {0};

    Node& render = Node::Create("RenderCam");
    render.SetPosition({0, 0, -RenderDistance});
    Camera& renderCamera = render.Add<Camera>();
    renderCamera.orthographic = false;
    renderCamera.layers = LayerMask::Only(0);

    Node& sky = render.AddChild("BG");
    sky.SetLocalPosition({0, 0, SkyDistance});
    AddRenderer<MeshRenderer>(sky, Depth::Sky, Meshes::Quad(SkySize));
    Node& scenery = sky.AddChild("Gradient");
    AddRenderer<MeshRenderer>(scenery, Depth::Scenery, Meshes::Quad(ScenerySize));

    CameraFOVAdjuster& adjuster = render.Add<CameraFOVAdjuster>();
    adjuster.RenderCamera = renderCamera;
    adjuster.OrtographicCameras = {cutCamera};
    return {main, render, sky, scenery, adjuster};
}
