/*
 * Checks how single pieces behave once a level holds them: fruit on pins, wafers, a wobbling
 * fruit, moving obstacles and the tutorial's slicer. Most tests describe their level in JSON and
 * then swipe, or cut a piece directly when the exact line matters. Time has to pass before the
 * counts are taken again, since loose pieces go only after a while.
 */
#include "engine/slicing/slicable.h"
#include "game/pieces/slicable_data.h"
#include "game/scene_names.h"
#include "game/support/level_test.h"

namespace {

using Pieces = LevelTest;

TEST_F(Pieces, APinLetsGoOfACrumb) {
    level = R"({"fruits": [{"kind": "orange", "at": [0, 2], "scale": 0.6, "pins": [[0, 3.05]]}]})";
    Start();
    Swipe({-3, 1.2f}, {3, 1.2f});
    StepSeconds(2);
    EXPECT_TRUE(Find<SlicableData>());
    // The first cut leaves a large piece on the pin at 3.05, which holds. This one leaves only a
    // sliver around the pin, and the pin must drop it.
    Swipe({-3, 2.8f}, {3, 2.8f});
    StepSeconds(2);
    EXPECT_FALSE(Find<SlicableData>());
}

TEST_F(Pieces, OfACutWaferOnlyThePinnedEndsStay) {
    level =
        R"({"fruits": [{"kind": "orange", "at": [0, 4], "pins": [[0, 5]]}], "wafers": [[[-3, 0], [3, 0]]]})";
    Start();
    const auto lost = Record<ObjectDestroyedEvent>();
    for (const float x : {-1.0f, 1.0f}) {
        const Vec2 down[] = {{x, 1}, {x, -1}};
        // The planks are looked up again for each line, since the first cut replaces the wafer
        // with two. The line at 1 then crosses only one of them, which makes three.
        for (const Ref<Slicable>& plank : FindNode("Wafer")->GetAllInChildren<Slicable>()) plank->Cut(down);
    }
    EXPECT_EQ(FindNode("Wafer")->GetAllInChildren<Slicable>().size(), 3u);
    StepSeconds(0.4f);
    EXPECT_EQ(FindNode("Wafer")->GetAllInChildren<Slicable>().size(), 2u);
    // The lost middle must not be reported, because reported area would lower the level's
    // progress.
    EXPECT_TRUE(lost->empty());
}

TEST_F(Pieces, CutInTheMiddleOfAWobbleTheyKeepTheirSize) {
    Start();
    SlicableData& fruit = *Find<SlicableData>();
    fruit.WobbleEnabled = true;
    fruit.WobbleAmount = Vec3(0.3f);
    fruit.Wobble();
    Step(2);
    // Proves that the fruit is swollen when it is cut. Otherwise its pieces would have the right
    // size anyway.
    ASSERT_GT(fruit.GetNode().LocalScale().x, 1.05f);
    const Vec2 across[] = {{-4, 2}, {4, 2}};
    const Slice slice = fruit.GetNode().Get<Slicable>()->Cut(across).value();
    StepSeconds(0.4f);
    for (const Ref<Node>& piece : slice.pieces) EXPECT_NEAR(piece->LocalScale().x, 1, 1e-4);
}

TEST_F(Pieces, ObstaclesSpinSwingAndTravel) {
    level = R"({"fruits": [{"kind": "orange", "at": [0, 4], "pins": [[0, 5]]}], "obstacles": [
        {"bar": [[-4, 0], [-2, 0]], "spin": 90},
        {"bar": [[2, 0], [4, 0]], "swing": {"by": 40, "seconds": 0.5}, "move": {"by": [0, 1], "seconds": 0.5}}]})";
    Start();
    const Node& spinner = FindNode("Obstacles")->Child(0);
    const Node& swinger = FindNode("Obstacles")->Child(1);
    const float before = spinner.Angle();
    Vec2 farthest{0};
    // Sixty steps make one second, so the spin of 90 degrees a second turns by 90.
    for (int i = 0; i < 60; ++i) {
        Step();
        // Takes the largest turn and the largest height separately, as the two need not peak in
        // the same step.
        farthest = glm::max(farthest, Vec2(swinger.Get<Body2D>()->Rotation(), swinger.Position().y));
    }
    EXPECT_NEAR(spinner.Angle() - before, 90, 1);
    EXPECT_NEAR(farthest.x, 40, 1);
    EXPECT_NEAR(farthest.y, 1, 0.02);
}

TEST_F(Pieces, TheDemonstrationCutsNothingAndGoesAtTheFirstSwipe) {
    level = R"({"fruits": [{"kind": "orange", "at": [0, 2], "ropes": [[0, 6]]}], "tutorial": [-3, 2]})";
    // Nothing touches the home view, which stays over the field meanwhile.
    Scenes::Load(GameplaySceneIndex);
    StepSeconds(5);
    // The slicer has had 5 seconds to pass over the fruit, which must still be in one piece.
    EXPECT_EQ(FindAll<SlicableData>().size(), 1u);
    EXPECT_TRUE(FindNode("TutorialSlicer"));
    Swipe({-3, 2}, {3, 2});
    EXPECT_FALSE(FindNode("TutorialSlicer"));
}

}  // namespace
