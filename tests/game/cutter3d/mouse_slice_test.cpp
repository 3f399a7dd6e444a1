/*
 * Cuts box meshes with pointer drags and with the blender's blade, then checks the bounds, cut
 * faces, events and published juice gradient. The fixture places a camera in front of the origin
 * and a blade at y = -3, and wires both cutters to one slice component. After a cut the original
 * object keeps one part and the other becomes a child of the pieces node, so that node's child
 * count tells how many cuts succeeded.
 */
#include "game/cutter3d/mouse_slice.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/cutter3d/blender_cutter.h"
#include "game/cutter3d/cuttable_3d_data.h"
#include "game/cutter3d/screen_space_cutter.h"
#include "game/cutter3d/uv_calculator.h"
#include "game/level/game_events.h"
#include "game/level/game_play_handler.h"
#include "support/framework_test.h"

namespace {

const Gradient Juice{Colors::Red};
const Material Flesh{.color = Colors::Red};

Node& Cube(Vec3 position) {
    Node& node = Node::Create("Cube");
    node.SetPosition(position);
    // The collider is built from the renderer's own mesh, so what the pointer hits matches what is
    // drawn.
    node.Add<MeshCollider3D>(node.Add<MeshRenderer>(Meshes::Box(Vec3(2))).GetMesh());
    return node;
}

Node& Fruit(Vec3 position) {
    Node& node = Cube(position);
    auto& data = node.Add<Cuttable3DData>();
    data.InsideMaterial = Flesh;
    data.ColorGradient = Juice;
    return node;
}

Bounds BoundsOf(const Node& node) {
    return node.Get<MeshRenderer>()->WorldBounds();
}

class MouseSliceTest : public FrameworkTest {
protected:
    MouseSliceTest() {
        camera.GetNode().SetPosition({0, 0, -10});
        Node& blade = Node::Create("Blade");
        blade.SetPosition({0, -3, 0});
        blade.Add<MeshRenderer>(Meshes::Quad({2, 0.1f}));

        // The component is off while its fields are filled in, so that enabling it again runs with
        // the complete setup.
        slice.SetEnabled(false);
        slice.Cutter = slice.GetNode().Add<ScreenSpaceCutter>();
        slice.BlenderCutter = blade.Add<BlenderCutter>();
        slice.ObjectContainer = pieces;
        slice.SendCutEvent = true;
        slice.SetEnabled(true);
        events->Connect<CutEvent>({Owner::Process(), [this](const CutEvent&) { ++cutEvents; }});
        Step();
    }

    // Takes world points on the plane z = 0 and moves in quarters; from y = 2 to y = -2 the
    // pointer passes 1, 0, -1 and -2.
    void Drag(Vec2 from, Vec2 to) {
        Press(camera.WorldToScreenPoint({from, 0}));
        for (const float t : {0.25f, 0.5f, 0.75f, 1.0f})
            MoveTo(camera.WorldToScreenPoint({Lerp(from, to, t), 0}));
        Release();
    }

    Camera& camera = Node::Create("Camera").Add<Camera>();
    Node& pieces = Node::Create("Pieces");
    MouseSlice& slice = Node::Create("Slice").Add<MouseSlice>();
    int cutEvents = 0;
};

TEST_F(MouseSliceTest, ADragLeavesTheBiggerHalfInTheObjectAndPushesTheHalvesApart) {
    Node& fruit = Fruit(Vec3(0));
    // Uneven scale plus a quarter turn puts the long side along x, so the cut must be worked out
    // in the object's own space to come out right. The cut at 0.5 leaves the larger part on the
    // left.
    fruit.SetLocalScale({1, 2, 1});
    fruit.SetAngle(90);
    slice.BlenderCutter->SetEnabled(false);
    slice.Separation = 0.1f;
    Drag({0.5f, 2}, {0.5f, -2});

    ASSERT_EQ(pieces.ChildCount(), 1);
    // Each half moves by the separation of 0.1, away from the cut at 0.5, to 0.4 and 0.6.
    EXPECT_NEAR(BoundsOf(fruit).max.x, 0.4f, 1e-3f);
    EXPECT_NEAR(BoundsOf(pieces.Child(0)).min.x, 0.6f, 1e-3f);
    EXPECT_EQ(cutEvents, 1);
    EXPECT_EQ(GamePlayHandler::splashParticleGradientOfObjectBeingCut, Juice);

    // The collider has shrunk with the mesh, so the gap is empty.
    Drag({0.5f, 2}, {0.5f, -2});
    EXPECT_EQ(cutEvents, 1);
}

TEST_F(MouseSliceTest, EveryCutFaceShowsTheInsideAlsoAfterASecondCut) {
    Node& fruit = Fruit(Vec3(0));
    Drag({-2, 0.5f}, {2, 0.5f});
    Drag({0.5f, 0}, {0.5f, -2});

    const MeshRenderer& renderer = *fruit.Get<MeshRenderer>();
    EXPECT_EQ(renderer.extraMaterials, std::vector{Flesh});
    const Mesh& mesh = renderer.GetMesh();
    int onTop = 0;
    for (const std::uint32_t index : mesh.subMeshes.at(1)) {
        // The inside faces of both cuts share this submesh. Only the top face from the first cut
        // points up; the one from the second cut points sideways and is skipped.
        if (mesh.normals[index].y < 0.9f) continue;
        ++onTop;
        const Vec3 at = mesh.positions[index];
        // Texture coordinates follow x and z on an upward face: the point (-1, 1) maps to (0.25,
        // 0.75).
        EXPECT_LT(glm::distance(mesh.uvs[index], Vec2(at.x, at.z) / 4.0f + 0.5f), 1e-4f);
    }
    // Guards against a loop that checked nothing; a rectangular face needs at least two triangles,
    // which is six indices.
    EXPECT_GE(onTop, 6);
}

TEST_F(MouseSliceTest, AnObjectWithoutDataSendsItsEventWithoutAGradient) {
    // Set beforehand, so that finding none afterwards proves the cut cleared the previous object's
    // gradient.
    GamePlayHandler::splashParticleGradientOfObjectBeingCut = Juice;
    Cube(Vec3(0));
    Drag({-2, 0}, {2, 0});
    EXPECT_EQ(cutEvents, 1);
    EXPECT_FALSE(GamePlayHandler::splashParticleGradientOfObjectBeingCut);
}

TEST_F(MouseSliceTest, AClickCutsLevelAndAnObjectLostDuringTheDragIsSkipped) {
    slice.SendCutEvent = false;
    Node& fruit = Fruit(Vec3(0));
    Node& lost = Fruit({0, 0, 5});
    Press(camera.WorldToScreenPoint({0, 0.5f, 0}));
    // The second fruit stands behind the first, under the same pointer position. It is destroyed
    // between press and release, and the step lets that take effect before the cut.
    lost.Destroy();
    Step();
    Release();
    EXPECT_EQ(pieces.ChildCount(), 1);
    EXPECT_NEAR(BoundsOf(fruit).max.y, 0.5f, 1e-3f);
    EXPECT_EQ(cutEvents, 0);
}

TEST_F(MouseSliceTest, TheBlenderCutsWhatLiesOnItsLineAndNudgesTheRest) {
    slice.Separation = 0.1f;
    const Node& high = Fruit({0, 3, 0});
    const Node& low = Fruit({0, -2.5f, 0});
    Cube({3, -3, 0});
    // The blade works at intervals: nothing is cut after 9 frames, and one cut is done after 13.
    Step(9);
    EXPECT_EQ(pieces.ChildCount(), 0);
    Step(4);
    EXPECT_EQ(pieces.ChildCount(), 1);
    // The cut at y = -3 plus the separation of 0.1 gives -2.9. The high fruit is not cut but is
    // lifted by the same 0.1, and the cube at x = 3 lies beyond the blade's width.
    EXPECT_NEAR(BoundsOf(low).min.y, -2.9f, 1e-3f);
    EXPECT_NEAR(high.Position().y, 3.1f, 1e-4f);
    EXPECT_EQ(cutEvents, 0);
}

TEST(UvCalculatorTest, TiesGoToTheEarlierAxis) {
    using enum UvCalculator::Facing;
    // The component with the largest magnitude decides, whatever its sign, so (1, -2, 1) faces Up.
    // In a tie Right goes before Forward and Forward before Up, but the zero vector gives Up.
    for (const auto& [vector, facing] :
         {std::pair{Vec3(0), Up}, {{-1, 1, 1}, Right}, {{0, 1, -1}, Forward}, {{1, -2, 1}, Up}}) {
        EXPECT_EQ(UvCalculator::FacingDirection(vector), facing);
    }
}

}  // namespace
