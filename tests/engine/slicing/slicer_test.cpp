/*
 * Exercises the slicer by feeding it pointer swipes, scripted input or direct CutAlong calls, then
 * counting the sliceable objects and measuring the pieces. World points go through the camera to
 * become screen points, the slicer turns the gesture back into a cut, and the referee's answer
 * lets that cut proceed or stops it. Gravity is off unless a test turns it on, so objects stay
 * where they were placed. Expected numbers rest on Square() spanning -2 to 2 on both axes.
 */
#include "engine/slicing/slicer.h"

#include "engine/physics/hinge.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_tester.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"
#include "support/shapes.h"

namespace {

using namespace Shapes;

// Answers both slice events with the same flag. Requests are counted before the answer, so refused
// cuts count too and a test can tally attempts on an object that stays whole.
struct Referee : Component {
    bool allow = true;
    int slices = 0;
    int jointCuts = 0;
    Ref<Node> slicer;
    bool sawRelease = false;
    bool sawReleaseBeforeCut = false;

    void OnCreate() override {
        SliceEvents::OnSlice().Add(this, &Referee::OnSlice);
        SliceEvents::OnJointCut().Add(this, &Referee::OnJointCut);
    }
    // Holds the release for the current frame only. OnSlice copies it, so the copy is true only if
    // this ran in the release frame ahead of the cut.
    void OnFrame() override { sawRelease = Input::PointerReleased(); }
    bool OnSlice(const Slice& slice) {
        ++slices;
        slicer = slice.slicer;
        sawReleaseBeforeCut = sawRelease;
        return allow;
    }
    bool OnJointCut(HingeJoint2D&) {
        ++jointCuts;
        return allow;
    }
};

class SlicerTest : public EngineTest {
protected:
    SlicerTest() {
        Physics2D::SetGravity({0, 0});
        camera.GetNode().SetPosition({0, 0, -10});
        camera.orthographicSize = 10;
        slicer.straightLine.addForce = false;
        Step();
    }

    Vec2 OnScreen(Vec2 world) const { return camera.WorldToScreenPoint(Vec3(world, 0)); }

    // Leaves the pointer down so that a test can look before the release. The path needs at least
    // one point, as path[0] is the press.
    void Drag(const std::vector<Vec2>& path) {
        Press(OnScreen(path[0]));
        for (std::size_t i = 1; i < path.size(); ++i) MoveTo(OnScreen(path[i]));
    }

    void Swipe(const std::vector<Vec2>& path) {
        Drag(path);
        Release();
    }

    static int Objects() { return static_cast<int>(FindAll<Slicable>().size()); }
    static Node& ObjectAt(Vec2 point) { return Physics2D::OverlapPoint(point)->GetNode(); }

    Camera& camera = Node::Create("Camera").Add<Camera>();
    Slicer& slicer = Node::Create("Slicer").Add<Slicer>();
    Referee& referee = Node::Create("Referee").Add<Referee>();
};

TEST_F(SlicerTest, AStraightSwipeCutsEverythingOnItsLayersBetweenPressAndRelease) {
    AddObject(Square(), {0, 5});
    AddObject(Frame(), {0, 0});
    AddObject(Polygon::Box({1, 1}), {0, -3}).SetLayer(4);
    AddObject(Polygon::Box({1, 1}), {0, -5}).Get<Slicable>()->cuttable = false;
    slicer.layers = LayerMask::Except(4);

    // A straight swipe joins press and release only, so the detour through (5, 0) is ignored and
    // the cut runs down x = 0. Two of the four objects split: 4 - 2 + 4 = 6.
    Drag({{0, 8}, {5, 0}, {0, -8}});
    EXPECT_EQ(Objects(), 4);
    Release();
    EXPECT_EQ(Objects(), 6);
    EXPECT_EQ(referee.slices, 2);
    EXPECT_EQ(referee.slicer.Get(), &slicer.GetNode());
    EXPECT_TRUE(referee.sawReleaseBeforeCut);
}

TEST_F(SlicerTest, ARefusedCutLeavesTheObjectWholeUntilTheHandlerIsRemoved) {
    AddObject(Square());
    referee.allow = false;
    EXPECT_EQ(slicer.CutAlong({-3, 0}, {3, 0}), 0);
    SliceEvents::OnSlice().Remove(&referee, &Referee::OnSlice);
    EXPECT_EQ(slicer.CutAlong({-3, 0}, {3, 0}), 1);
}

TEST_F(SlicerTest, ASwipeThatBeginsOnAControlOrOutlastsTheSlicerDoesNotCut) {
    AddObject(Square());
    Node& screen = Node::Create("Screen");
    screen.Add<Canvas>();
    screen.Add<HitTester>();
    screen.AddChild("Button").Add<Image>().GetRect().Place(Anchor::Top, {0, 0}, {400, 300});
    Step();
    Swipe({{0, 9}, {0, -5}});

    Drag({{0, -5}, {0, 5}});
    // Switching the slicer off and on drops the pending press, so the release below has no start
    // to cut from.
    slicer.GetNode().SetActive(false);
    slicer.GetNode().SetActive(true);
    Release();
    EXPECT_EQ(Objects(), 1);

    Swipe({{0, -5}, {0, 9}});
    EXPECT_EQ(Objects(), 2);
}

TEST_F(SlicerTest, ATrailCutsAlongItsPathAsItLeavesTheObjectAndOnlyOnce) {
    slicer.mode = SliceMode::Trail;
    AddObject(Square());
    Drag({{0, 4}, {0, 1}, {0, 0}, {1, 0}});
    EXPECT_EQ(Objects(), 1);
    // The cut waits until the trail leaves at x = 2. It follows the path from (0, 2) to (0, 0) to
    // (2, 0), so the piece around (1, 1) is a 2 by 2 corner.
    MoveTo(OnScreen({4, 0}));
    EXPECT_NEAR(ObjectAt({1, 1}).Get<PolygonCollider2D>()->Area(), 4, 0.02);
    Step(10);
    Release();
    EXPECT_EQ(Objects(), 2);
}

TEST_F(SlicerTest, PiecesKeepThePictureTheScaleAndTheMotionAndTheOriginalIsGoneAtOnce) {
    Node& holder = Node::Create("Holder");
    const auto build = [](Node& node) {
        node.SetTag("Fruit");
        node.SetLocalScale(2);
        node.SetAngle(90);
        node.Add<Body2D>().SetVelocity({0, 3});
        node.Get<Body2D>()->SetAngularVelocity(Degrees(1));
        node.Add<PolygonCollider2D>(Square());
        node.Add<MeshRenderer>();
        node.Add<Slicable>();
        node.AddChild("Leaf").SetLocalPosition({1, 1, 0});
    };
    Node& whole = Instantiate({"Whole", build}, {.parent = holder});
    const Ref<Node> leaf = whole.Find("Leaf");
    std::vector<Ref<Node>> pieces;
    whole.Get<Slicable>()->onSliced.Add({&referee, [&](const Slice& slice) { pieces = slice.pieces; }});

    slicer.CutAlong({0, -9}, {0, 9});
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(Objects(), 2);
    // Local (1, 1) doubled by the scale and turned by 90 degrees is (-2, 2), which lies in the
    // left half.
    EXPECT_EQ(leaf->Parent().Get(), &ObjectAt({-2, 2}));
    EXPECT_NEAR(glm::distance(leaf->Position(), Vec3(-2, 2, 0)), 0, 0.05);
    for (const Ref<Node>& piece : pieces) {
        const float side = piece->Position().x > 0 ? 1 : -1;
        EXPECT_EQ(piece->Parent().Get(), &holder);
        EXPECT_EQ(piece->Tag(), "Fruit");
        EXPECT_EQ(piece->LocalScale(), Vec3(2));
        EXPECT_NEAR(piece->Position().x, 2 * side, 0.05);
        // Each half moves as its centre did in the turning whole: 1 radian per second at 2 units
        // from the middle adds or takes 2, giving 5 on the right and 1 on the left.
        EXPECT_NEAR(piece->Get<Body2D>()->Velocity().y, 3 + 2 * side, 0.05);
        EXPECT_NEAR(piece->Get<Body2D>()->AngularVelocity(), Degrees(1), 0.01);
        const Mesh& mesh = piece->Get<MeshRenderer>()->GetMesh();
        ASSERT_EQ(mesh.positions.size(), 4u);
        for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
            const Vec2 inWhole = whole.InverseTransformPoint(piece->TransformPoint(mesh.positions[i]));
            EXPECT_NEAR(glm::distance(mesh.uvs[i], inWhole / 4.0f + 0.5f), 0, 0.01);
        }
    }
}

TEST_F(SlicerTest, HalvesAtRestPartVisiblyAndFurtherWithThePush) {
    Physics2D::SetGravity(Physics2D::DefaultGravity);
    AddFloor();
    const auto gapAfterCut = [&](float x) {
        AddObject(Polygon::Box({4, 2}), {x, 1});
        StepSeconds(1);
        slicer.CutAlong({x, -1}, {x, 5});
        StepSeconds(2);
        const auto pieces = FindAll<Slicable>();
        // The last two results are taken as the fresh halves, because those of an earlier call are
        // still in the scene. Each is 2 wide, so centres 2 apart mean a gap of 0.
        return std::abs(pieces.back()->GetNode().Position().x - pieces.end()[-2]->GetNode().Position().x) - 2;
    };
    const float drift = gapAfterCut(-10);
    EXPECT_GT(drift, 0.1f);
    EXPECT_LT(drift, 0.3f);
    slicer.straightLine.addForce = true;
    EXPECT_GT(gapAfterCut(10), 1);
}

TEST_F(SlicerTest, AHingePassesToThePieceThatHoldsItAndACutRopeLetsGo) {
    Physics2D::SetGravity(Physics2D::DefaultGravity);
    Node& hook = Node::Create("Hook");
    hook.SetPosition({0, 6, 0});
    const Ref<HingeJoint2D> rope = hook.Add<HingeJoint2D>();
    rope->ConnectByRope(AddObject(Square()).Get<Body2D>(), {0, 1.8f});
    Step(5);

    // The rope's anchor at y = 1.8 ends up in the upper strip, which is 4 by 1 with its centre at
    // 1.5. That piece must take over the hinge or it would fall.
    slicer.CutAlong({-3, 1}, {3, 1});
    StepSeconds(1);
    const Ref<Body2D> held = rope->ConnectedBody();
    EXPECT_NEAR(held->Position().y, 1.5, 0.1);
    EXPECT_NEAR(held->GetNode().Get<PolygonCollider2D>()->Area(), 4, 0.01);

    referee.allow = false;
    // This line runs above the square and below the hook at y = 6, so it meets only the rope.
    Swipe({{-3, 4}, {3, 4}});
    EXPECT_TRUE(rope);
    referee.allow = true;
    Swipe({{-3, 4}, {3, 4}});
    StepSeconds(1);
    EXPECT_FALSE(rope);
    EXPECT_EQ(referee.jointCuts, 2);
    EXPECT_LT(held->Position().y, -2);
}

TEST_F(SlicerTest, ALoopingScriptCutsAgainAndAgainAndQueueingItAnewReplacesIt) {
    referee.allow = false;
    AddObject(Square());
    slicer.input.NoMouse = true;
    const auto play = [&](float y) {
        slicer.input.SetLoop(true);
        slicer.input.SetPointer({-5, y}, 0);
        slicer.input.Press(0);
        slicer.input.MovePointer({5, y}, 0.05f);
        slicer.input.Release(0.1f);
        slicer.input.Play();
    };
    Swipe({{-3, 0}, {3, 0}});
    for (int i = 0; i < 100; ++i) play(9);
    play(0);
    // A cycle lasts 0.05 + 0.1 = 0.15 seconds, or 9 steps at 60 a second. Eight steps finish none,
    // while 28 include the cycle ends at 9, 18 and 27.
    Step(8);
    EXPECT_EQ(referee.slices, 0);
    Step(20);
    EXPECT_EQ(referee.slices, 3);
}

TEST_F(SlicerTest, ADemonstrationWithoutAReleaseNeverCuts) {
    AddObject(Square());
    slicer.marker = Node::Create("Hand");
    slicer.input.SetLoop(true);
    slicer.input.SetPointer({-3, 0}, 0);
    slicer.input.Press(0);
    slicer.input.MovePointer({3, 0}, 2);
    slicer.input.SetRawInput(false);
    slicer.input.Play();

    StepSeconds(3);
    // Each round covers 6 units in 2 seconds, so 3 seconds is halfway through the second round: -3
    // + 6 * 0.5 = 0.
    EXPECT_NEAR(slicer.marker->Position().x, 0, 0.01);
    for (int i = 0; i < 60; ++i) Swipe({{0, -4}, {0, 4}});
    EXPECT_EQ(referee.slices, 0);
}

}  // namespace
