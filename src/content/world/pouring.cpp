/*
 * Builds the closing show, in which the jug pours into a glass that is then decorated.
 * BuildPouring creates the nodes in advance, with the stage and the curtain inactive, and stores
 * two camera movements and the pour's animator for others to start. The first movement activates
 * the stage, whose animator holds the lift, while the glass slides in and the blender's base
 * slides out. The lift and the pour both steer the jug by its lip through PoseJug. The second
 * movement brings the glass to the middle.
 */
#include "content/world/pouring.h"

#include <glm/ext/matrix_transform.hpp>

#include "content/theme/motion.h"
#include "content/world/parts.h"
#include "engine/core/curve.h"
#include "engine/render/mesh_renderer.h"
#include "game/blender/juice_pouring_handler.h"
#include "game/blender/juice_show.h"
#include "game/blender/juice_vessel.h"
#include "game/effects/camera_movement_handler.h"
#include "game/effects/decorations_handler.h"
#include "game/level/game_play_handler.h"

namespace {

/// The glass comes in from the left as the blender's base leaves to the right.
constexpr float SlideDistance = 9;
constexpr float GlassXWhilePouring = -1.9f;
constexpr float GlassHeight = 4.7f;
/// Fills the glass to just below its rim.
constexpr float FullVolume = 10.4f;
/// The orthographic size that goes with a unit of the render camera's distance.
constexpr float SizePerDistance = 0.465f;

// Where the jug's lip is, and how far the jug leans, before and while it pours.
const Vec2 LipWhenHeld{-1.35f, 0.6f};
const Vec2 LipWhenPouring{-1.35f, -2.5f};
const Vec2 WayOut{9, 7};
constexpr float HeldAngle = 10;

void PoseJug(const BlenderLook& blender, Vec2 lip, float angle) {
    blender.jug->SetAngle(angle);
    // The angle has to be set first, because turning the jug also moves its lip. The jug is then
    // shifted by the gap left between the lip and its target, so the lip lands on the target at
    // whatever angle.
    blender.jug->SetPosition(blender.jug->Position() + Vec3(lip, 0) - blender.lip->Position());
}

AnimationClip LiftClip(const BlenderLook& blender) {
    // The lip's resting place is captured when the clip is built, not when it plays, so the
    // blender must already stand where the lift is to begin.
    const auto pose = [blender, rest = Vec2(blender.lip->Position())](Node&, float t) {
        const float rise = Eased(Ease::OutCubic, t);
        PoseJug(blender, Lerp(rest, LipWhenHeld, rise), HeldAngle * rise);
    };
    return {.name = "Lift", .seconds = 0.55f, .pose = pose};
}

AnimationClip PourClip(const BlenderLook& blender) {
    const auto pose = [blender](Node&, float t) {
        // The lean starts at HeldAngle, where the lift ends, so the jug doesn't jump between the
        // two clips.
        static const Curve lean{{0, HeldAngle}, {0.1f, 32}, {0.5f, 66}, {0.74f, 88}, {0.84f, 94}, {1, 60}};
        // The lip sinks during the first 45% of the clip, about 2.3 of 5.1 seconds, and leaves
        // along WayOut in the last 16%. Both fractions fall outside 0 to 1 for the rest of the
        // time, so this counts on Eased to hold its end values there.
        const Vec2 lip = Lerp(LipWhenHeld, LipWhenPouring, Eased(Ease::InOutSine, t / 0.45f));
        PoseJug(blender, lip + WayOut * Eased(Ease::InQuad, (t - 0.84f) / 0.16f), lean.Evaluate(t));
    };
    return {.name = "Pour", .seconds = 5.1f, .pose = pose};
}

/// Makes the node a copy of a backdrop that fades in when it is activated.
void FadeInCopy(Node& node, const Node& backdrop, Depth depth) {
    const Ref<MeshRenderer> original = backdrop.Get<MeshRenderer>();
    AddRenderer<MeshRenderer>(node, depth, original->GetMesh());
    const auto fade = [original](Node& copy, float t) {
        // The material is copied again at each pose, so the copy shows the backdrop's current look
        // while it fades. Its alpha is then replaced by t, not multiplied.
        Material& material = copy.Get<MeshRenderer>()->material = original->material;
        material.color.a = t;
    };
    node.Add<Animator>().AddClip({.name = "Fade", .seconds = 0.35f, .pose = fade});
}

/// The sky and its scenery again, over what is left of the level.
Node& AddCurtain(const CameraRig& cameras) {
    Node& curtain = cameras.renderCamera->AddChild("Curtain");
    curtain.SetActive(false);
    curtain.SetLocalPosition(cameras.sky->LocalPosition());
    FadeInCopy(curtain, *cameras.sky, Depth::Curtain);
    FadeInCopy(curtain.AddChild("Scenery"), *cameras.scenery, Depth::CurtainScenery);
    return curtain;
}

void AddGarnish(Node& parent, std::string_view art, Depth depth, Vec2 origin, Vec2 position, float angle,
                float scale = 1) {
    Node& garnish = AddAt(parent, "Garnish", position);
    garnish.SetLocalAngle(angle);
    // Fewer pixels to a unit make a larger picture, hence the division: a scale of 0.38 turns 100
    // into about 263 and shrinks the garnish.
    AddArt(garnish, art, depth, origin).pixelsPerUnit /= scale;
    Theme::PopIn(garnish, 0, 0.4f);
}

/// Beams of light that fade outwards.
Mesh RaysMesh() {
    constexpr int Beams = 15;
    constexpr float Length = 6.5f;
    // Vertex 0 is the hub, 1 and 2 are the beam's edges at half its length, and 3 and 4 are the
    // edges at its end. The loops below must add them in this order to match the triangles. Alpha
    // falls from 0.42 through 0.16 to 0.
    Mesh beam{.positions = {Vec3(0)},
              .colors = {Colors::White.WithAlpha(0.42f)},
              .subMeshes = {{0, 1, 2, 1, 3, 4, 1, 4, 2}}};
    for (const auto& [reach, alpha] : {std::pair(0.5f, 0.16f), {1.0f, 0.0f}}) {
        for (const float angle : {0.0f, 180.0f / Beams}) {
            beam.positions.emplace_back(DirectionOf(angle) * reach * Length, 0);
            beam.colors.push_back(Colors::White.WithAlpha(alpha));
        }
    }
    Mesh rays;
    // Beams are 360 / 15 = 24 degrees apart and 180 / 15 = 12 wide, so the gaps are as wide as the
    // beams.
    for (int i = 0; i < Beams; ++i)
        rays.Append(beam, glm::rotate(Mat4(1), 2 * Pi * i / Beams, Vec3(0, 0, 1)));
    return rays;
}

Node& AddDecorations(Node& glass) {
    Node& decorations = glass.AddChild("Decorations");
    Node& rays = Theme::PopIn(AddAt(decorations, "Rays", {0, 3}), 0, 0.5f);
    AddRenderer<MeshRenderer>(Theme::Spin(rays.AddChild("Wheel"), 24), Depth::Rays, RaysMesh());
    AddGarnish(decorations, "blender/straw", Depth::InJuice, {20, 584}, {0.1f, 1.2f}, 0);
    AddGarnish(decorations, "blender/umbrella", Depth::InJuice, {150, 370}, {-0.2f, 3.6f}, 20, 0.9f);
    AddGarnish(decorations, "blender/mint", Depth::OnGlass, {100, 172}, {1.3f, GlassHeight}, -35, 0.6f);
    AddGarnish(decorations, "fruits/orange", Depth::OnGlass, {200, 200}, {-1.6f, GlassHeight - 0.1f}, 0,
               0.38f);
    return decorations;
}

JuiceVessel& AddGlass(Node& stage) {
    // The glass waits at x = -1.9 - 9 = -10.9, and the first movement's slide of 9 brings it to
    // GlassXWhilePouring.
    Node& glass = AddAt(stage, "Glass", {GlassXWhilePouring - SlideDistance, Layout::CounterTop});
    AddArt(glass, "blender/glass", Depth::Glass, Vec2(200, 486));
    JuiceVessel& juice = AddRenderer<JuiceVessel>(glass, Depth::Juice);
    // The inside widens from 2.48 at the floor to 3.16 at the rim over a height of 4.28, an area
    // of about 12.1. FullVolume has to stay below that, so change the two together.
    juice.inside = {{-1.24f, 0.42f}, {1.24f, 0.42f}, {1.58f, GlassHeight}, {-1.58f, GlassHeight}};
    juice.material.sprite = Art("effects/drop");
    return juice;
}

MovementParams CameraMove(const CameraRig& cameras, float rise, float approach, float seconds) {
    return {.MovementDuration = seconds,
            .MovementEasing = Ease::InOutCubic,
            .OrtographicCameras = {cameras.mainCamera},
            .OrtographicYMovement = rise,
            .ZoomCamera = true,
            .RelativeZoomAmount = -approach * SizePerDistance,
            .PerspectiveCameras = {cameras.renderCamera},
            .PerspectiveYMovement = rise,
            .PerspectiveZMovement = approach,
            .ObjectSlideDuration = seconds};
}

}  // namespace

CameraMovementHandler& BuildPouring(GamePlayHandler& flow, const BlenderLook& blender,
                                    const CameraRig& cameras) {
    Node& root = Node::Create("Pouring");
    Node& stage = root.AddChild("Stage");
    stage.SetActive(false);
    stage.Add<Animator>().AddClip(LiftClip(blender));
    JuiceVessel& drink = AddGlass(stage);
    root.Add<DecorationsHandler>().Decorations = AddDecorations(drink.GetNode());

    flow.BlenderRenderAnimator = blender.jug->Add<Animator>().AddClip(PourClip(blender));
    // The lift on the stage poses the same jug, so the pour's animator starts disabled to keep the
    // two from competing.
    flow.BlenderRenderAnimator->SetEnabled(false);

    JuiceShow& show = AddRenderer<JuiceShow>(root, Depth::InJuice);
    show.jug = blender.juice;
    show.glass = drink;
    show.lip = blender.lip;
    show.blades = blender.blades;
    show.tipping = flow.BlenderRenderAnimator;
    show.fullVolume = FullVolume;
    show.pouring = flow.GetNode().Add<JuicePouringHandler>();
    show.pouring->MovableCollider = blender.stopper;

    CameraMovementHandler& moves = root.Add<CameraMovementHandler>();
    // The reference is to the stored movement itself, so the fields set below end up in the
    // handler.
    MovementParams& first = moves.FirstMovement = CameraMove(cameras, -1.6f, 1, 0.75f);
    first.ObjectsToSlide = {drink.GetNode(), blender.base};
    first.ObjectXMovement = SlideDistance;
    first.ObjectsToUnParent = {blender.jug};
    first.ObjectsToHideBeforeCameraMovement = {blender.spray};
    first.ObjectsToActivateBeforeCameraMovement = {stage, AddCurtain(cameras)};
    // The curtain needs 0.35 seconds to fade in and this movement takes 0.75, so the copy has
    // taken over by the time the sky goes. The sky has to last until then, as the fade reads its
    // material.
    first.ObjectsToHideAfterCameraMovement = {cameras.sky};

    MovementParams& second = moves.SecondMovement = CameraMove(cameras, -3.7f, 7, 0.9f);
    second.ObjectsToSlide = {drink.GetNode()};
    // The glass stands at -1.9 after the first movement, so sliding it by 1.9 centres it at x = 0.
    second.ObjectXMovement = -GlassXWhilePouring;
    return moves;
}
