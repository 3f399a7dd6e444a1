/*
 * Checks the rules that carry a level from cuts to its result, and then to the next level. Events
 * with chosen areas stand in for fruit, so that shares and limits come out exactly, while real
 * swipes are used where the counting of cuts matters. Timed steps pin down when the result and the
 * offers appear. The rest covers fast forward, the choice of a level by index, zone materials and
 * falling fruit.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/level/bonus_level_handler.h"
#include "game/level/double_time_tap.h"
#include "game/level/level_manager.h"
#include "game/pieces/obstacles.h"
#include "game/pieces/slicable_data.h"
#include "game/support/level_test.h"

namespace {

using LevelFlow = LevelTest;

TEST_F(LevelFlow, ASwipeCountsOnceHoweverMuchItCutsAndTheBlendersCutsDoNot) {
    level = R"({"fruits": [{"kind": "orange", "at": [-1.2, 4], "scale": 0.5, "ropes": [[-1.2, 6]]},
                           {"kind": "orange", "at": [1.2, 4], "scale": 0.5, "ropes": [[1.2, 6]]}]})";
    Start();
    const auto cuts = Record<CutEvent>();
    Swipe({-3, 3.6f}, {3, 3.6f});
    EXPECT_EQ(FindAll<SlicableData>().size(), 4u);
    StepSeconds(2);
    // Both halves have had time to reach the blender, whose own cuts must not add events.
    EXPECT_EQ(cuts->size(), 1u);

    Swipe({-3, 4.2f}, {3, 4.2f});
    // Passes above the fruit and through both ropes, so it counts as a cut that sliced no object.
    Swipe({-3, 5.5f}, {3, 5.5f});
    StepSeconds(2);
    ASSERT_EQ(cuts->size(), 3u);
    EXPECT_EQ(cuts->at(1).ObjectSliceCount, 2);
    EXPECT_EQ(cuts->at(2).ObjectSliceCount, 0) << "two ropes, one cut";
    EXPECT_EQ(cuts->at(2).CutCount, 3);
}

TEST_F(LevelFlow, ProgressIsTheCutShareOfAllAreaSeen) {
    Start();
    const double hanging = *AreaOf(Find<SlicableData>()->GetNode());
    events->Send(ObjectDestroyedEvent{.Area = 10});
    events->Send(ProgressUpdatedEvent{.Area = 30});
    // The total is the 10 lost, the 30 gained and 99 percent of what still hangs. Lost fruit
    // therefore lowers the progress that can be reached.
    EXPECT_NEAR(progress->CurrentProgress(), 30 / (40 + hanging * 0.99), 1e-5);
}

TEST_F(LevelFlow, WithNoPieceLeftAStarWinsAndNoStarLoses) {
    // The areas always add up to 10, so the progress is 0.49 or 0.51, on either side of the first
    // star.
    for (const auto& [cut, state] : {std::pair{4.9, GameStateEnum::Waiting}, {5.1, GameStateEnum::Paused}}) {
        Start();
        events->Send(ObjectDestroyedEvent{.Area = 10 - cut});
        events->Send(ProgressUpdatedEvent{.Area = cut});
        // Destroyed directly, which leaves no piece in play and adds nothing to the total of 10.
        Find<SlicableData>()->GetNode().Destroy();
        StepSeconds(0.6f);
        EXPECT_EQ(State(), state) << cut;
        StepSeconds(3);
        EXPECT_EQ(CanTap("GameOverContinueButton"), state == GameStateEnum::Waiting);
        EXPECT_EQ(SavedLevel(), state == GameStateEnum::Paused ? 1 : 0);
    }
}

TEST_F(LevelFlow, LeavingPiecesProlongTheFailWait) {
    Start();
    events->Send(LevelFailedEvent());
    StepSeconds(1.4f);
    // Without these the offer would come sooner. It is still absent 3.7 seconds after the failure
    // and there at 4.2, so even twenty departures prolong the wait by a limited time.
    for (int i = 0; i < 20; ++i) events->Send(SpliceDestroyedEvent());
    StepSeconds(2.3f);
    EXPECT_FALSE(FindNode("ReviveBtn"));
    StepSeconds(0.5f);
    EXPECT_TRUE(FindNode("ReviveBtn"));
}

TEST_F(LevelFlow, AWinThatComesDuringTheReviveOfferReplacesItAndCountsOnce) {
    Start();
    events->Send(LevelFailedEvent());
    StepUntil([&] { return CanTap("ReviveBtn"); });
    // The hanging fruit goes first, and the new piece low in the field then brings the win while
    // the offer is still up.
    Find<SlicableData>()->GetNode().Destroy();
    AddPiece(1, {0, -5});
    StepSeconds(4);
    EXPECT_FALSE(FindNode("ReviveBtn"));
    EXPECT_EQ(SavedLevel(), 1);
}

TEST_F(LevelFlow, FastForwardChangesSpeedsOnlyWhenItsStateChanges) {
    Node& node = Node::Create("Tap");
    Rotator& rotator = node.Add<Rotator>();
    rotator.Speed = 60;
    DoubleTimeTap& tap = node.Add<DoubleTimeTap>();
    tap.Rotators = {rotator};

    // Stopping what never started must not halve the speed to 30, and starting twice must not
    // double it to 240.
    tap.StopDoubleTime();
    EXPECT_EQ(rotator.Speed, 60);
    tap.StartDoubleTime();
    tap.StartDoubleTime();
    EXPECT_EQ(rotator.Speed, 120);
    EXPECT_EQ(Time::Scale(), 2);
    tap.StopDoubleTime();
    EXPECT_EQ(rotator.Speed, 60);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelFlow, WithoutAButtonFastForwardAnswersAPressOnItsCollider) {
    // A layer of its own, so that the mask below picks out this collider and not the fruit.
    constexpr int TapLayer = 12;
    Start();
    Node& target = Node::Create("Target");
    target.SetLayer(TapLayer);
    target.SetPosition({4, 4, 0});
    target.Add<BoxCollider2D>(Vec2(1));
    DoubleTimeTap& tap = target.Add<DoubleTimeTap>();
    tap.UseButton = false;
    tap.TapLayer = LayerMask::Only(TapLayer);
    tap.Cam = Camera::Main();

    // The first point is far from the box and leaves time alone. The second is at its center, and
    // the speed doubles only while the press lasts.
    for (const auto& [point, scale] : {std::pair{Vec2(0, 2.4f), 1}, {Vec2(4, 4), 2}}) {
        Press(OnScreen(point));
        EXPECT_EQ(Time::Scale(), scale);
        Release();
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST(LevelGroup, PastItsEndAGroupRepeatsItsRandomListOrElseItself) {
    LevelGroup group;
    for (int i = 0; i < 10; ++i) group.LevelList.push_back({.LevelPrefab = {Format("level {0}", i)}});
    // Without a random list the index wraps around the group itself: 12 of 10 levels gives 2.
    EXPECT_EQ(group.LevelAt(12).LevelPrefab.name, "level 2");
    for (int i = 0; i < 4; ++i) group.RandomLevelList.push_back({.LevelPrefab = {Format("random {0}", i)}});
    // The random list is indexed by the whole index and not by the distance past the end: 10
    // modulo 4 is 2 and 13 modulo 4 is 1. A negative index reads as the first level.
    for (const auto& [index, name] :
         {std::pair{-3, "level 0"}, {9, "level 9"}, {10, "random 2"}, {13, "random 1"}}) {
        EXPECT_EQ(group.LevelAt(index).LevelPrefab.name, name);
    }
}

TEST_F(LevelFlow, NegativeSavedIndexesReadAsZero) {
    save->SetValue(lastLoadedLevelKey, -7);
    save->SetValue(BonusLevelKey, -2);
    Start();
    EXPECT_EQ(progress->CurrentLevel(), 0);
    EXPECT_EQ(world.bonusLevels->GetBonusLevelNumber(), 0);
    // The step has to start from the corrected 0 and save 1, not -6.
    world.flow->IncreaseLevelNumber();
    EXPECT_EQ(SavedLevel(), 1);
}

TEST_F(LevelFlow, EachListOfZoneMaterialsRepeatsByItself) {
    level = R"({"fruits": [{"kind": "orange", "at": [0, 3], "pins": [[0, 4]]}],
                "obstacles": [{"disc": [4, 0], "radius": 0.5, "bounce": 1}]})";
    Start();
    const Material black{.color = Colors::Black}, red{.color = Colors::Red}, white;
    world.levels->ZoningData.Backgrounds = {black, red, white};
    world.levels->ZoningData.BouncyObstacles = {black, red};
    // A zone lasts five levels, so index 15 is zone 3. Three backgrounds bring it back to the
    // first, black, while two obstacle materials put it on the second, red.
    for (const auto& [index, sky, bouncy] : {std::tuple{4, black, black}, {5, red, red}, {15, black, red}}) {
        world.levels->SetZoning(index);
        EXPECT_EQ(FindNode("RenderCam/BG")->Get<MeshRenderer>()->material, sky) << index;
        EXPECT_EQ(FindNode("Obstacle/Look")->Get<MeshRenderer>()->material, bouncy) << index;
    }
}

TEST_F(LevelFlow, AFallingLevelDropsTheSameFruitEveryTime) {
    level =
        R"({"falling": {"kinds": ["orange"], "scale": 0.5, "count": 4, "delay": 0.1, "between": [-3, 3]}})";
    const auto drops = [&] {
        Scenes::Load("Gameplay");
        // Four drops 0.1 seconds apart are all out by now.
        StepSeconds(0.7f);
        std::vector<float> xs;
        for (const Ref<SlicableData>& fruit : FindAll<SlicableData>())
            xs.push_back(fruit->GetNode().Position().x);
        return xs;
    };
    const std::vector<float> first = drops();
    EXPECT_EQ(first.size(), 4u) << "none is dropped from so high that it counts as flung";
    // Compares the floats exactly: each load must draw the same places again, in the same order.
    EXPECT_EQ(drops(), first);
}

}  // namespace
