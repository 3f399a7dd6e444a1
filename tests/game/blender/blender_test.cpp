#include "engine/slicing/slicable.h"
#include "game/pieces/scripted_slicers.h"
#include "game/pieces/slicable_data.h"
#include "game/support/level_test.h"

namespace {

class Blender : public LevelTest {
protected:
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
    EXPECT_NEAR(reports->front().Area, 12.495, 1e-3);
    EXPECT_EQ(bursts->at(0).Amount, 38);
}

TEST_F(Blender, APieceCountsOnceThoughItTouchesTwiceOrIsCutMeanwhile) {
    Start();
    SwitchItsSlicerOff();
    const double hanging = *AreaOf(Find<SlicableData>()->GetNode());
    const auto reports = Record<ProgressUpdatedEvent>();
    Node& piece = AddPiece(4, {0, -5}).GetNode();
    StepUntil([&] { return !reports->empty(); });
    EXPECT_NEAR(progress->CurrentProgress(), 4.2 / (4.2 + hanging * 0.99), 1e-4);

    const Collision2D again{.node = piece, .body = piece.Get<Body2D>()};
    FindNode("Shredder/Bottom")->ForEachLive<CollisionListener2D>([&](auto& bottom) {
        bottom.OnCollisionEnter2D(again);
    });
    const Vec2 across[] = {{0, -9}, {0, 0}};
    EXPECT_FALSE(piece.Get<Slicable>()->Cut(across));
    StepSeconds(1);
    EXPECT_EQ(reports->size(), 1u);
}

TEST_F(Blender, TakesWhateverPassesItsMouthWithoutHelp) {
    Start();
    AddPiece(18.5f, {0, -2.2f});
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

}  // namespace
