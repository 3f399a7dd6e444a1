/*
 * Builds a scene in which a drag cuts whole fruits and the pieces fall through a funnel into the
 * blender. The drag's cutter, the fruit server and the blender's blade are built separately, and
 * `Build` joins them in one `MouseSlice`. Walls, chutes and floor share a layer that the drag
 * ignores. The floor below the jug is a trigger that takes the pieces and turns them into juice.
 */
#include "content/scenes/cutter_3d_scene.h"

#include "content/cutter3d/round_fruits.h"
#include "content/theme/controls.h"
#include "content/world/blender.h"
#include "content/world/cameras.h"
#include "content/world/catalogue.h"
#include "content/world/parts.h"
#include "engine/audio/audio_source.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider_3d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "framework/startup/game_initializer.h"
#include "game/blender/juice_show.h"
#include "game/blender/lower_bound_destroyer.h"
#include "game/cutter3d/blender_cutter.h"
#include "game/cutter3d/fruit_server.h"
#include "game/cutter3d/mouse_slice.h"
#include "game/cutter3d/screen_space_cutter.h"

using namespace Layout;
using namespace Theme;

namespace {

constexpr const char* SceneName = "Cutter3D";
/// Keeps the funnel and the walls out of a drag's way. The camera draws this layer too.
constexpr int FixtureLayer = 9;
/// So deep that no piece falls off the front or the back.
constexpr float FixtureDepth = 20;
// Distance from the middle to the inner face of a side wall. That wall is 4 wide and centred 2
// further out, at 6.9, so its face is at 4.9.
constexpr float FunnelHalfWidth = 4.9f;
// Measured from the blender's node, which stands at `JugFloor`, and not from the world's origin.
constexpr float BladeHeight = 2.3f;
constexpr float FullVolume = 10;

/// One perspective camera both draws and reads the pointer, so that a cut goes where it is seen to go.
void BuildView() {
    const CameraRig cameras = BuildCameras();
    // The main camera is switched off and its tag goes to the render camera, so a lookup by
    // `Camera::MainTag` finds the camera that draws the picture.
    cameras.mainCamera->SetActive(false);
    cameras.renderCamera->SetTag(Camera::MainTag);
    cameras.renderCamera->Get<Camera>()->layers = {};
    const ZoningData& zones = Catalogue::Get().zoning;
    cameras.sky->Get<MeshRenderer>()->material = zones.Backgrounds.front();
    cameras.scenery->Get<MeshRenderer>()->material = zones.BackgroundGradients.front();
}

// The box is centred on the new node, and its depth is the same for each fixture. Callers give the
// centre relative to `parent`.
BoxCollider3D& AddBox(Node& parent, std::string name, Vec2 center, Vec2 size) {
    Node& node = AddAt(parent, std::move(name), center);
    node.SetLayer(FixtureLayer);
    return node.Add<BoxCollider3D>(Vec3(size, FixtureDepth));
}

/// Two chutes between walls that cannot be seen, so that every piece ends in the jug.
void AddFunnel(Node& blender) {
    constexpr float Thickness = 0.36f;
    constexpr float Rise = 2.6f;
    for (const float side : {-1.0f, 1.0f}) {
        // The chute starts just outside the jug's rim and a little above it. Its head lies 1.3
        // beyond the side wall's inner face, so the chute runs into the wall and leaves no gap for
        // a piece to slip through.
        const Vec2 foot{side * (JugHalfWidth + 0.2f), JugHeight + 0.3f};
        const Vec2 head{side * (FunnelHalfWidth + 1.3f), foot.y + Rise};
        const Vec2 size{glm::distance(foot, head), Thickness};
        Node& chute = AddBox(blender, "Chute", (foot + head) / 2.0f, size).GetNode();
        // The box is made flat, as long as the distance from foot to head, and then turned onto
        // that line. On the left the angle points the other way along the box, which makes no
        // difference because the box is symmetric.
        chute.SetLocalAngle(AngleOf(head - foot));
        // What is drawn is 2.4 deep, while the collider behind it has the full `FixtureDepth`.
        AddRenderer<MeshRenderer>(chute, Depth::Obstacle, Meshes::Box(Vec3(size, 2.4f)),
                                  Material{.color = Palette::Violet, .lit = true});

        // The inner face is flush with the jug's side: the centre is 2 further out and half the
        // width is 2. The wall reaches from the blender's origin up to `JugHeight`.
        AddBox(blender, "JugWall", {side * (JugHalfWidth + 2), JugHeight / 2}, {4, JugHeight});
        AddBox(blender, "SideWall", {side * (FunnelHalfWidth + 2), 20}, {4, 40});
    }
}

BlenderCutter& BuildBlender3D() {
    Node& blender = Node::Create("Blender");
    blender.SetPosition({0, JugFloor, 0});
    AddFunnel(blender);
    AddBlenderBursts(blender);

    const BlenderLook look = AddBlenderLook(blender);
    JuiceShow& show = blender.Add<JuiceShow>();
    show.jug = look.juice;
    show.blades = look.blades;
    show.fullVolume = FullVolume;

    // The box is 4 high around -2.4, so its top is at -0.4, just below the blender's origin. As a
    // trigger it lets the pieces sink in instead of carrying them. Its width of 60 reaches far
    // beyond the side walls.
    BoxCollider3D& floor = AddBox(blender, "Floor", {0, -2.4f}, {60, 4});
    floor.isTrigger = true;
    LowerBoundDestroyer& juicer = floor.GetNode().Add<LowerBoundDestroyer>();
    juicer.EnableJuice = true;
    juicer.JuiceAmount = 0.025f;

    Node& blade = AddAt(blender, "Blade", {0, BladeHeight});
    // The strip is 0.1 narrower than the jug, which leaves 0.05 free on either side.
    AddRenderer<MeshRenderer>(blade, Depth::OnJuice, Meshes::Quad({2 * JugHalfWidth - 0.1f, 0.06f}),
                              Material{.color = Colors::White.WithAlpha(0.6f)});
    return blade.Add<BlenderCutter>();
}

/// Returns the hand that follows a drag.
Node& BuildHud() {
    Node& canvas = MakeCanvas(Node::Create("MainCanvas"), Order::Hud);
    Title(canvas, "Title", "3D CUTTER", At(Anchor::Top, {0, -58}, {400, 68}), 44, Colors::White);
    Title(canvas, "Hint", "Drag across the fruit", At(Anchor::Top, {0, -112}, {400, 40}), 26, Colors::White);
    IconButton(canvas, "RestartButton", "restart", At(Anchor::TopRight, {-57, -61}, {82, 86}))
        .onClick.Add({&canvas, [] { Scenes::Load(SceneName); }});

    // The group has no size, so its position is a single point. The picture hangs from that point
    // with an offset of its own.
    Node& hand = Group(canvas, "Hand", At({0, 0}, {0, 0}));
    Picture(hand, "Picture", "ui/hand", At({10, -52}, {88, 110}));
    return hand;
}

ScreenSpaceCutter& BuildDrag(Node& hand) {
    Node& node = Node::Create("Cutter");
    LineRenderer& line = AddRenderer<LineRenderer>(node, Depth::Swipe);
    // The points of the line are world positions, so the node's own place does not shift them.
    line.worldSpace = true;
    line.roundCaps = true;
    // It is drawn right in front of the camera.
    line.SetWidth(0.004f);

    ScreenSpaceCutter& cutter = node.Add<ScreenSpaceCutter>();
    cutter.SliceLayer = LayerMask::Except(FixtureLayer);
    cutter.CutLine = line;
    cutter.Hand = hand;
    return cutter;
}

FruitServer& BuildServer(ScreenSpaceCutter& cutter) {
    Node& effects = Node::Create("Splash");
    ParticleSystem& splash = AddRenderer<ParticleSystem>(effects, Depth::Splash);
    // The splash must not burst when the scene opens. It waits until it is told to play.
    splash.playOnEnable = false;
    splash.shape.radius = 1.2f;
    splash.speed = {3, 9};
    splash.size = {0.1f, 0.32f};
    splash.lifetime = {0.4f, 0.8f};
    splash.gravity = 14;

    Node& node = Node::Create("Fruits");
    node.SetPosition({0, 3.6f, 0});
    FruitServer& server = node.Add<FruitServer>();
    server.fruits = RoundFruits();
    server.cutter = cutter;
    server.splash = splash;
    // The sound sits on the splash's node, and the server gets a reference to both.
    server.sound = effects.Add<AudioSource>();
    server.sound->clip = AudioClip::Load("splash_1");
    return server;
}

// The order follows the references: the drag needs the hand from the HUD, the fruit server needs
// the cutter, and `MouseSlice` needs the cutter, the server's node and the blade.
void Build() {
    Node::Create("StartUp").Add<Ferrobin::GameName::GameInitializer>();
    BuildView();
    BlenderCutter& blade = BuildBlender3D();
    ScreenSpaceCutter& cutter = BuildDrag(BuildHud());

    MouseSlice& slice = cutter.GetNode().Add<MouseSlice>();
    slice.ObjectContainer = BuildServer(cutter).GetNode();
    slice.Cutter = cutter;
    slice.BlenderCutter = blade;
    slice.Separation = 0.04f;
    slice.SendCutEvent = true;
}

}  // namespace

SceneDefinition Cutter3DScene() {
    return {SceneName, Build};
}
