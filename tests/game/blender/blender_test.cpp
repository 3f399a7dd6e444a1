/*
 * Drops pieces of known area into a running level's blender and checks which are shredded,
 * counted, lost or ignored, and how long the juice sprays. The tests record progress, loss and
 * particle events from the moment they ask for them and then step the level, so a recording has to
 * begin before its pieces are added. A separate test places ice cubes in a glass without any
 * level.
 */
#include "engine/effects/fluid_spawner.h"
#include "engine/physics/buoyancy.h"
#include "engine/slicing/slicable.h"
#include "game/blender/ice_cube_handler.h"
#include "game/blender/shedder_destroyer.h"
#include "game/level/double_time_tap.h"
#include "game/pieces/scripted_slicers.h"
#include "game/pieces/slicable_data.h"
#include "game/support/level_test.h"

namespace {

class Blender : public LevelTest {
protected:
    // With the slicer's node inactive, the pieces a test adds reach the bottom in one piece and
    // their areas stay predictable.
    void SwitchItsSlicerOff() { Find<Shredder>()->GetNode().SetActive(false); }
};

TEST_F(Blender, ShredsAPieceUnderTwelveUnitsAndKeepsALargerOne) {
    Start();
    SwitchItsSlicerOff();
    const auto reports = Record<ProgressUpdatedEvent>();
    const auto bursts = Record<EmitParticlesEvent>();
    const Ref<SlicableData> small = AddPiece(11.9f, {0, -4.5f});
    StepSeconds(1);
    EXPECT_FALSE(small);
    const Ref<SlicableData> large = AddPiece(12.1f, {0, -4.5f});
    StepSeconds(1);
    EXPECT_TRUE(large);
    ASSERT_EQ(reports->size(), 1u);
    // A shredded piece is reported with 5 % added: 11.9 * 1.05 = 12.495.
    EXPECT_NEAR(reports->front().Area, 12.495, 1e-3);
    EXPECT_EQ(bursts->at(0).Amount, 38);
}

TEST_F(Blender, APieceCountsOnceThoughItTouchesTwiceOrIsCutMeanwhile) {
    Start();
    SwitchItsSlicerOff();
    const double hanging = *AreaOf(Find<SlicableData>()->GetNode());
    const auto reports = Record<ProgressUpdatedEvent>();
    Node& piece = AddPiece(4, {0, -5}).GetNode();
    // Stops at the first report, while the piece still exists, so that it can be touched and cut
    // again below.
    StepUntil([&] { return !reports->empty(); });
    // Progress is the counted area over itself plus 99 % of what still hangs; the piece of 4
    // counts as 4 * 1.05 = 4.2.
    EXPECT_NEAR(progress->CurrentProgress(), 4.2 / (4.2 + hanging * 0.99), 1e-4);

    const Collision2D again{.node = piece, .body = piece.Get<Body2D>()};
    FindNode("Shredder/Bottom")->ForEachLive<CollisionListener2D>([&](auto& bottom) {
        bottom.OnCollisionEnter2D(again);
    });
    // The line runs right through the piece, so the cut is refused because the piece has been
    // counted, not because it misses.
    const Vec2 across[] = {{0, -9}, {0, 0}};
    EXPECT_FALSE(piece.Get<Slicable>()->Cut(across));
    StepSeconds(1);
    EXPECT_EQ(reports->size(), 1u);
}

TEST_F(Blender, TakesWhateverPassesItsMouthWithoutHelp) {
    Start();
    AddPiece(18.5f, {0, -2.2f});
    // Lays out four rows of three, x from -1 to 1 and y from 8 to 11; i = 4 gives (0, 9).
    for (float i = 0; i < 12; ++i) AddPiece(0.8f, {std::fmod(i, 3.0f) - 1, 8 + std::floor(i / 3)});
    Find<SlicableData>()->GetNode().Destroy();
    StepSeconds(4);
    EXPECT_FALSE(Find<SlicableData>());
    EXPECT_EQ(progress->CurrentProgress(), 1);
}

TEST_F(Blender, WhatMissesItIsLostWhatIsFlungAwayCountsAndWhatStraysDoesNeither) {
    Start();
    const auto cut = Record<ProgressUpdatedEvent>();
    const auto lost = Record<ObjectDestroyedEvent>();
    // The three areas differ so that each event can be traced to its piece. Area 1 is reported
    // lost, area 4 counts without the 5 % extra, and area 9 appears in neither list.
    AddPiece(1, {4.5f, 0});
    AddPiece(4, {0, 39});
    AddPiece(9, {26, 0});
    StepSeconds(2);
    ASSERT_EQ(lost->size(), 1u);
    EXPECT_NEAR(lost->front().Area, 1, 1e-4);
    ASSERT_EQ(cut->size(), 1u);
    EXPECT_NEAR(cut->front().Area, 4, 1e-4);
    EXPECT_EQ(FindAll<SlicableData>().size(), 1u);
}

TEST_F(Blender, ASprayByThePieceLastsByItsSizeAndTwiceAsLongInFastForward) {
    Start();
    SwitchItsSlicerOff();
    ShedderDestroyer& bottom = *Find<ShedderDestroyer>();
    bottom.UseProgressBasedLiquid = false;
    bottom.ObjectSizeAffectsParticlePlayTime = true;
    bottom.ObjectSizeAffectsParticleSize = true;
    bottom.SizeMultiplier = 0.1f;
    const FluidSpawner& outlet = *bottom.LiquidSprinklers.front();
    const auto bursts = Record<EmitParticlesEvent>();
    const auto secondsOfSpray = [&] {
        // Without clearing, the second call would find the burst of the first and start timing too
        // early.
        bursts->clear();
        AddPiece(0.5f, {0, -6});
        StepUntil([&] { return !bursts->empty(); });
        const double start = Time::Now();
        StepUntil([&] { return !outlet.IsSpawning(); });
        return Time::Now() - start;
    };

    // The piece of 0.5 counts as 0.525, which is added to a base of 0.15 s. The particle size
    // grows by 0.525 * 0.1 = 0.0525.
    EXPECT_NEAR(secondsOfSpray(), 0.15 + 0.525, 0.03);
    EXPECT_NEAR(outlet.particleSize, bottom.LiquidParticleSize + 0.0525f, 1e-4);
    Find<DoubleTimeTap>(Include::Inactive)->StartDoubleTime();
    EXPECT_NEAR(secondsOfSpray(), 2 * (0.15 + 0.525), 0.05);
}

using IceCubes = EngineTest;

TEST_F(IceCubes, StayHiddenUntilPlacedAndFloatHigherWithMoreStars) {
    Node& glass = Node::Create("Glass");
    Node& cube = glass.AddChild("Cube");
    cube.SetPosition({1, 4, 0});
    IceCubeHandler& ice = glass.Add<IceCubeHandler>();
    ice.IceCubes = {cube};
    ice.BuoyancyEffector = glass.Add<BuoyancyEffector2D>();
    Step();
    EXPECT_FALSE(cube.IsActive());

    // Each star count has its own level, and the steps are uneven: 0.3 from one to two stars, 0.7
    // from two to three.
    for (const auto& [stars, level] : {std::pair{1, 1.3f}, {2, 1.6f}, {3, 2.3f}}) {
        ice.EnableAtXPosition(0, stars);
        EXPECT_EQ(ice.BuoyancyEffector->surfaceLevel, level);
    }
    ice.EnableAtXPosition(-150, 3);
    EXPECT_TRUE(cube.IsActive());
    // The x argument is divided by 100, so -150 becomes -1.5, while y and z keep the cube's own
    // values.
    EXPECT_EQ(cube.Position(), Vec3(-1.5f, 4, 0));
}

}  // namespace
