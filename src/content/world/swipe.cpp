/*
 * Builds what the player sees of a swipe, and the tutorial that demonstrates one.
 * BuildSwipeVisuals makes a root with a CuttingUI first, then hands that component the scissors,
 * aim line, trails, stains and splashes as they are created. Trails, stains and the particle burst
 * start inactive and wait to be activated. AddSwipeTutorial is separate: it builds a guide line, a
 * finger and a demonstration slicer around one shared stroke. It searches the scene for start
 * buttons, so these must exist before it is called.
 */
#include "content/world/swipe.h"

#include "content/world/parts.h"
#include "engine/effects/particle_system.h"
#include "engine/render/line_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/find.h"
#include "engine/slicing/slicer.h"
#include "engine/tween/animator.h"
#include "engine/tween/ease.h"
#include "game/effects/ambient_effects.h"
#include "game/pieces/scripted_slicers.h"
#include "game/screens/game_buttons.h"
#include "game/swipe/cut_effects.h"
#include "game/swipe/cutting_ui.h"

namespace {

// Slashes and stains are made in advance in these numbers and stay in the scene as children of one
// node for each kind.
constexpr int SlashCount = 4;
constexpr int StainCount = 6;

LineRenderer& AddLine(Node& node, float width, float alpha) {
    LineRenderer& line = AddRenderer<LineRenderer>(node, Depth::Swipe);
    line.SetWidth(width);
    line.roundCaps = true;
    line.material.color.a = alpha;
    return line;
}

TrailRenderer& AddTrail(Node& node, float width, float seconds) {
    // Deactivated before the renderer is added, so the trail doesn't begin until its user
    // activates the node.
    node.SetActive(false);
    TrailRenderer& trail = AddRenderer<TrailRenderer>(node, Depth::Swipe);
    trail.width = width;
    trail.time = seconds;
    // The width goes from 15% to full within the first fifth of the trail and then tapers to
    // nothing: a width of 0.3 runs from 0.045 through 0.3 to 0.
    trail.widthCurve = {{0, 0.15f}, {0.2f, 1}, {1, 0}};
    return trail;
}

void AddTool(Node& root, CuttingUI& cutting) {
    Node& tool = root.AddChild("Scissors");
    AddArt(tool, "effects/scissors", Depth::Tool).pixelsPerUnit = 150;
    Node& aim = tool.AddChild("AimLine");
    aim.SetLocalAngle(90);
    Node& dot = root.AddChild("Dot");
    AddArt(dot, "effects/aim_dot", Depth::Swipe).size = Vec2(0.55f);

    cutting.Scissors = tool;
    cutting.AimLine = AddLine(aim, 0.09f, 0.95f);
    cutting.Dot = dot;
    cutting._constantSlicingFX = AddTrail(root.AddChild("SwipeCuttingTrail"), 0.3f, 0.22f);
}

Node& AddSlashes(Node& root) {
    Node& slashes = root.AddChild("CuttingTrail");
    for (int i = 0; i < SlashCount; ++i) {
        Node& slash = slashes.AddChild("Slash");
        AddTrail(slash, 0.26f, 0.16f);
        slash.Add<CuttingFXScript>();
    }
    return slashes;
}

Node& AddStains(Node& root) {
    Node& stains = root.AddChild("Splatter");
    for (int i = 0; i < StainCount; ++i) {
        Node& stain = stains.AddChild("Stain");
        stain.SetActive(false);
        AddRenderer<SpriteRenderer>(stain, Depth::Stain).size = Vec2(3.8f, 4.8f);
        JuiceFXScript& script = stain.Add<JuiceFXScript>();
        script.splatterSprites = {Art("effects/splatter_1"), Art("effects/splatter_2"),
                                  Art("effects/splatter_3")};
        script.VisibleSeconds = 1.1f;
        script.FadeOutSeconds = 0.45f;
        script.FadeInAlpha = 0.88f;
    }
    return stains;
}

/// Drops that fly off a cut along the node's y axis.
void AddDrops(Node& node, float direction, Spread speed, Spread size) {
    ParticleSystem& drops = AddRenderer<ParticleSystem>(node, Depth::Splash);
    drops.bursts = {{.count = 12}};
    // Drops start anywhere in a thin strip 2.8 long, which stands for the cut, so the node's y
    // axis has to be turned along it.
    drops.shape = {
        .kind = EmitterShape::Kind::Box, .size = {0.1f, 2.8f}, .direction = direction, .angle = 50};
    drops.speed = speed;
    drops.size = size;
    drops.lifetime = {0.4f, 0.8f};
    drops.gravity = 16;
    drops.drag = 1.5f;
    // Over the last 60% of its life a drop shrinks to a fifth of its size.
    drops.sizeOverLife = {{0.4f, 1}, {1, 0.2f}};
}

SpriteRenderer& AddSplash(Node& parent, float angle) {
    Node& splash = parent.AddChild("Splash");
    splash.SetLocalAngle(angle);
    // Growth comes early and fading late: halfway through, the scale is already 0.4 + 0.8 * 0.875
    // = 1.1 of its final 1.2, while alpha is still 0.75.
    const auto burst = [](Node& node, float t) {
        node.SetLocalScale(0.4f + 0.8f * Eased(Ease::OutCubic, t));
        node.Get<SpriteRenderer>()->material.color.a = 1 - t * t;
    };
    SpriteRenderer& renderer = AddArt(splash, "effects/splash", Depth::Splash, Vec2(100, 190));
    splash.Add<Animator>().AddClip({.name = "Burst", .seconds = 0.26f, .pose = burst});
    return renderer;
}

void AddSlashParticles(Node& root, CuttingUI& cutting) {
    Node& burst = root.AddChild("SlashParticles");
    burst.SetActive(false);
    // The three emitters throw 12 drops apiece, upwards, right and left. The side ones and the
    // splashes are children of this node, so activating it brings up the whole burst.
    AddDrops(burst, 90, {1, 6}, {0.16f, 0.4f});
    AddDrops(burst.AddChild("Right"), 0, {3, 8}, {0.1f, 0.3f});
    AddDrops(burst.AddChild("Left"), 180, {3, 8}, {0.1f, 0.3f});
    // The same picture is used twice, turned opposite ways, to cover both directions along the
    // cut.
    cutting.splashAnimRenderer = {AddSplash(burst, 90), AddSplash(burst, -90)};
    cutting.slashParticles = burst;
}

}  // namespace

CuttingUI& BuildSwipeVisuals() {
    Node& root = Node::Create("CuttingUI");
    CuttingUI& cutting = root.Add<CuttingUI>();
    AddTool(root, cutting);
    cutting.CuttingTrail = AddSlashes(root);
    cutting.splatter = AddStains(root);
    AddSlashParticles(root, cutting);
    return cutting;
}

void AddSwipeTutorial(Node& level, Vec2 start) {
    // The guide and the finger's end both use this vector, which keeps them as long as the stroke
    // length that Tutorial declares.
    const Vec2 stroke{Tutorial::StrokeLength, 0};
    Node& tutorial = AddAt(level, "Tutorial", start);
    // The level comes after the home view, whose first touch removes the tutorial.
    for (const Ref<GameStartButton>& button : FindAll<GameStartButton>(Include::Inactive))
        button->Tutorial = tutorial;

    Node& demonstration = tutorial.AddChild("TutorialSlicer");
    Slicer& slicer = demonstration.Add<Slicer>();
    slicer.straightLine.renderer = AddLine(demonstration, 0.36f, 0.3f);
    demonstration.Add<Tutorial>();

    Node& guide = tutorial.AddChild("Guide");
    LineRenderer& dashes = AddLine(guide, 0.18f, 1);
    dashes.points = {Vec3(0), Vec3(stroke, 0)};
    // AddLine turns round caps on, which would add solid ends to the dashes.
    dashes.roundCaps = false;
    dashes.material.sprite = Art("effects/dashes");
    dashes.tileLength = 0.45f;
    guide.Add<MoveUV>().scrollSpeed = -2;

    Node& finger = tutorial.AddChild("Finger");
    AddArt(finger, "effects/finger", Depth::Tool, Vec2(72, 16)).pixelsPerUnit = 130;
    // The end marker is a child of the tutorial and not of the finger, so it stays put while the
    // finger travels towards it.
    finger.Add<FingerAnimator>().endPos = AddAt(tutorial, "End", stroke);
}
