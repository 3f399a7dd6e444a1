/*
 * Sets up two cameras in front of the field and the backdrop behind it. The sky and its scenery
 * hang below the render camera, so they keep their place in its view wherever it goes.
 * CameraFOVAdjuster receives both cameras, since what is seen through one has to match what is
 * pointed at through the other.
 */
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
// A height of 34.8 at distance 30 covers the same view as 34.8 * 20 / 30 = 23.2 on the field,
// which is 20 away.
const Vec2 ScenerySize{16.1f, 34.8f};
const Vec2 SkySize{60, 34.8f};

/// Red over green over blue: the mask that blends a zone's three colours.
Mesh SkyMesh() {
    constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};
    // Heights are fractions of the sky's height. Colours blend between the rows, so at 1/6 the
    // mask is half green and half red, while the outer bands stay pure.
    constexpr std::pair<float, Color> Stops[] = {
        {-0.5f, Blue}, {-1 / 3.0f, Blue}, {0, Green}, {1 / 3.0f, Red}, {0.5f, Red}};
    Mesh mesh{.subMeshes = {{}}};
    for (const auto& [height, color] : Stops) {
        const auto left = static_cast<std::uint32_t>(mesh.positions.size());
        for (const float side : {-0.5f, 0.5f}) {
            mesh.positions.emplace_back(SkySize * Vec2(side, height), 0);
            mesh.colors.push_back(color);
        }
        Mesh::Indices& indices = mesh.subMeshes[0];
        // `left` is the first vertex of this row and `left - 2` that of the row below. For the
        // second row, 2, this gives the triangles 0, 2, 3 and 0, 3, 1. The first row has nothing
        // below it to join.
        if (left > 0) indices.insert(indices.end(), {left - 2, left, left + 1, left - 2, left + 1, left - 1});
    }
    return mesh;
}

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
    // Ends up at z = -20 + 30 = 10, behind the field.
    sky.SetLocalPosition({0, 0, SkyDistance});
    AddRenderer<MeshRenderer>(sky, Depth::Sky, SkyMesh(),
                              Material{.channelColors = {{Colors::White, Colors::White, Colors::White}}});
    Node& scenery = sky.AddChild("Gradient");
    AddRenderer<MeshRenderer>(scenery, Depth::Scenery, Meshes::Quad(ScenerySize));

    CameraFOVAdjuster& adjuster = render.Add<CameraFOVAdjuster>();
    adjuster.RenderCamera = renderCamera;
    adjuster.OrtographicCameras = {cutCamera};
    return {main, render, sky, scenery, adjuster};
}
