/*
 * Checks the guide's dimming mask by its mesh and by the node that a screen point hits. A test
 * lays squares of 100 on a canvas, passes them to the guide manager as targets, further holes or
 * hints, and shows the guide. A step of the engine then lets the change take effect before
 * anything is measured. The expected areas take the screen to be 720 by 1280 with one canvas unit
 * to a pixel.
 */
#include "cash_ui/guide/guide_manager.h"
#include "engine/scene/find.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_tester.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_input.h"
#include "support/engine_test.h"

using Guider::GuideManager;

namespace {

class GuideOverlay : public EngineTest {
protected:
    GuideOverlay() {
        canvas->Add<Canvas>();
        canvas->Add<HitTester>();
    }

    /// A square of 100 whose lower left corner is at this screen point.
    UiRect& AddSquare(std::string name, Vec2 corner) {
        return canvas->AddChild(std::move(name))
            .Add<Image>()
            .GetRect()
            .Place(Anchor::BottomLeft, corner, {100, 100});
    }

    static std::string HitAt(Vec2 point) {
        const Ref<Node> hit = UiInput::HitTest(point);
        return hit ? hit->Name() : "";
    }

    static float DimmedArea() {
        UiMesh mesh;
        // The mesh is asked for directly, so nothing has to be drawn. A mask must exist by now,
        // because the result of Find is used unchecked.
        Find<Guider::GuideMask>()->OnPopulateMesh(mesh);
        float area = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position; };
            const Vec2 a(corner(1) - corner(0)), b(corner(2) - corner(0));
            // Half the cross product of two edges is the triangle's area, and abs makes the
            // winding irrelevant. Overlapping triangles would count twice, so a matching sum also
            // shows that the mesh does not overlap itself.
            area += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        return area;
    }

    Ref<Node> canvas = Node::Create("Canvas");
    GuideManager& guides = GuideManager::inst();
};

TEST_F(GuideOverlay, BothKindsOfHoleAreLitButOnlyATargetTakesThePointer) {
    UiRect& target = AddSquare("Target", {300, 600});
    guides.SetGuide({target}).AppendGuide({AddSquare("AtTheEdge", {0, 0})}).ShowGuide(true);
    Step();
    EXPECT_FLOAT_EQ(DimmedArea(), 720 * 1280 - 2 * 100 * 100);
    EXPECT_EQ(HitAt({350, 650}), "Target");
    EXPECT_EQ(HitAt({50, 50}), "GuideMask");
    EXPECT_EQ(HitAt({600, 200}), "GuideMask");

    target.SetSize({200, 100});
    Step();
    // The target now covers 200 by 100, which is two squares, and the hole at the edge is the
    // third.
    EXPECT_FLOAT_EQ(DimmedArea(), 720 * 1280 - 3 * 100 * 100);
    target.GetNode().Destroy();
    Step(2);
    EXPECT_EQ(HitAt({350, 650}), "GuideMask");
}

TEST_F(GuideOverlay, AHintIsLiftedAboveTheMaskAndPutBackInItsPlace) {
    UiRect& hint = AddSquare("Hint", {100, 200});
    guides.SetGuide({AddSquare("Target", {300, 600})}).SetGuideContent({hint}).ShowGuide(false);
    Step();
    EXPECT_EQ(HitAt({150, 250}), "Hint");

    guides.HideGuide();
    Step();
    EXPECT_FALSE(guides.isShowing());
    // The hint was added to the canvas before the target, so index 0 is the place it must return
    // to after being lifted.
    EXPECT_EQ(&canvas->Child(0), &hint.GetNode());
    EXPECT_EQ(HitAt({150, 250}), "Hint");
    EXPECT_EQ(HitAt({600, 200}), "");
}

TEST_F(GuideOverlay, WithNothingOnACanvasToShowItEndsAtOnce) {
    EXPECT_FALSE(guides.ShowGuide(true).isShowing());
    // This node has no canvas above it, so there is nowhere to put a mask and the guide must not
    // stay in the showing state.
    EXPECT_FALSE(guides.SetGuide({UiRect::Of(Node::Create("Loose"))}).ShowGuide(true).isShowing());
    EXPECT_TRUE(guides.SetGuide({AddSquare("Target", {0, 0})}).ShowGuide(true).isShowing());
}

}  // namespace
