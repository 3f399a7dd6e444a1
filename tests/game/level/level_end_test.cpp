/*
 * Plays a level to its end and checks the pouring of the juice, the end screens and what a revive
 * or restart gives back. Options choose the pouring mode and are set before Start. The fixture's
 * helpers win with all or with part of the fruit, and a shared check waits for the bonus screen
 * and then looks at the glass, the time scale and the gravity. The saved level index shows whether
 * a win was counted, and counted once.
 */
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/blender/juice_show.h"
#include "game/blender/juice_vessel.h"
#include "game/level/bonus_level_handler.h"
#include "game/pieces/slicable_data.h"
#include "game/screens/canvas_panels_ui_handler.h"
#include "game/support/level_test.h"

namespace {

class LevelEnd : public LevelTest {
protected:
    void Win() {
        CutRope();
        // Paused is the state of a won level, while a failed one goes to Waiting.
        StepUntil([] { return State() == GameStateEnum::Paused; });
    }

    /// Three quarters reach the blender, the rest stays on the rope, and then the level's limit runs out.
    void WinWithTwoStars() {
        Swipe({-3, 3.3f}, {3, 3.3f});
        StepSeconds(2);
        // A failed ASSERT leaves only this helper, and the calling test runs on without the event
        // below.
        ASSERT_EQ(Hud().GetStars(), 2);
        // With two stars already earned, running out of the limit ends the level as a win.
        events->Send(LevelFailedEvent());
    }

    // Waits for the bonus progression screen, so it suits only tests that keep bonus levels on.
    // Gravity must match exactly, while the glass may be 0.2 off its full volume.
    void ExpectTheJuiceInTheGlassAndTimeAsBefore() {
        StepUntil(
            [] { return Find<CanvasPanelsUIHandler>()->LevelCompletedCanvasBonusProgression->IsActive(); });
        const JuiceShow& show = *Find<JuiceShow>();
        EXPECT_NEAR(show.glass->volume, show.fullVolume, 0.2);
        EXPECT_TRUE(FindNode("Decorations"));
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Physics2D::Gravity(), Physics2D::DefaultGravity);
    }
};

TEST_F(LevelEnd, TheJuicePoursByItself) {
    options.pouring = PouringMode::Automatic;
    Start();
    Win();
    ExpectTheJuiceInTheGlassAndTimeAsBefore();
}

TEST_F(LevelEnd, TappingPoursAtATapOrAfterItsTimeOut) {
    options.pouring = PouringMode::Tapping;
    // Nothing pours in the first 3 seconds. By 4.5 seconds there is juice only if a tap came, and
    // without one the shared check still sees the glass fill, thanks to the time out.
    for (const bool taps : {true, false}) {
        Start();
        Win();
        StepSeconds(3);
        EXPECT_EQ(Find<JuiceShow>()->glass->volume, 0);
        if (taps) Click(OnScreen({0, 2}));
        StepSeconds(1.5f);
        EXPECT_EQ(Find<JuiceShow>()->glass->volume > 0, taps);
        ExpectTheJuiceInTheGlassAndTimeAsBefore();
    }
}

TEST_F(LevelEnd, HoldingPoursUntilTheFingerHasBeenDownLongEnough) {
    options.pouring = PouringMode::Holding;
    Start();
    Win();
    // Unlike tapping, holding has no time out within these 12 seconds: the level is still not
    // counted as won.
    StepSeconds(12);
    EXPECT_EQ(SavedLevel(), 0);
    Press(OnScreen({0, 2}));
    StepSeconds(2.6f);
    Release();
    ExpectTheJuiceInTheGlassAndTimeAsBefore();
}

TEST_F(LevelEnd, LeavingInTheMiddleOfThePouringRestoresGravity) {
    options.pouring = PouringMode::Automatic;
    Start();
    Win();
    StepSeconds(2);
    // Makes sure that the pouring has changed gravity by now, as otherwise the last check would
    // prove nothing.
    ASSERT_NE(Physics2D::Gravity(), Physics2D::DefaultGravity);
    Hit(Key::R);
    EXPECT_EQ(Physics2D::Gravity(), Physics2D::DefaultGravity);
}

TEST_F(LevelEnd, AReviveAfterAPouredWinGivesBackAPlayableLevel) {
    options.pouring = PouringMode::Automatic;
    Start();
    // Gathers what the pouring moves or hides, to be compared exactly before the win and after the
    // revive.
    const auto view = [] {
        return std::tuple(FindNode("RenderCam")->Position(), Camera::Main()->orthographicSize,
                          FindNode("Blender/Jug")->LocalToWorld(), FindNode("Blender/Base")->Position(),
                          FindNode("RenderCam/BG"));
    };
    const auto before = view();
    WinWithTwoStars();
    Tap("ReviveBtn");
    StepSeconds(1);
    EXPECT_EQ(State(), GameStateEnum::Playing);
    EXPECT_EQ(view(), before);
    EXPECT_FALSE(FindNode("Curtain"));
    EXPECT_TRUE(FindNode("ProgressionMeter_Blender"));
    EXPECT_TRUE(CanTap("RestartButton"));
    // The juice poured into the glass has to be back in the jug.
    EXPECT_GT(Find<JuiceShow>()->jug->volume, 7);

    Win();
    ExpectTheJuiceInTheGlassAndTimeAsBefore();
    EXPECT_EQ(Hud().GetStars(), 3);
    // The level is won twice, before and after the revive, but the saved index goes up by only
    // one.
    EXPECT_EQ(SavedLevel(), 1);
}

TEST_F(LevelEnd, TheDistanceLimitRunsOutWithMovementOnlyAndAReviveRefillsIt) {
    options.trailMode = true;
    options.swipeLimit = SwipeSlicingLimitEnum::Distance;
    Start();
    Hud().MaxDistanceOnLevel = 1;
    // Refills after the maximum has changed, so that the swipes draw on the new distance of 1.
    Hud().RefillSwipeLimit();
    Press(OnScreen({-3, -1}));
    // Holding still for 2 seconds costs nothing. The first swipe then uses 0.6 and leaves 0.4,
    // which is too little for the second.
    StepSeconds(2);
    Release();
    Swipe({-3, -1}, {3, -1});
    EXPECT_NEAR(Hud()._timeLeftImage->FillAmount(), 0.4, 0.01);
    Swipe({-3, -1}, {3, -1});
    EXPECT_EQ(State(), GameStateEnum::Waiting);

    Tap("ReviveBtn");
    StepUntil([] { return State() == GameStateEnum::Playing; });
    Win();
    EXPECT_EQ(Hud().GetStars(), 3);
}

TEST_F(LevelEnd, WithoutBonusLevelsThePlainScreenLeadsOn) {
    options.bonusLevels = false;
    Start();
    Win();
    StepSeconds(3);
    const Ref<Node> screen = Find<CanvasPanelsUIHandler>()->LevelCompletedCanvas;
    EXPECT_TRUE(screen->Find("Window/Top/Results/Stars/Star_Animated_3/Star")->IsActiveInHierarchy());
    EXPECT_FALSE(CanTap("RestartBtn"));
    EXPECT_FALSE(save->HasKey(BonusLevelProgressKey));
    Tap("ContinueButton");
    StepSeconds(0.3f);
    EXPECT_EQ(progress->CurrentLevel(), 1);
}

TEST_F(LevelEnd, TheEndScreensRestartNeverCostsALevel) {
    for (const bool bonus : {false, true}) {
        save->SetValue(lastLoadedLevelKey, 2);
        save->SetValue(PlayBonusLevelKey, bonus);
        Start();
        WinWithTwoStars();
        StepUntil([&] { return CanTap("ReviveBtn"); });
        Find<CanvasPanelsUIHandler>()->NoRevive();
        // A normal level saves the step from 2 to 3 when it is won, but a bonus level leaves the
        // index at 2. Restarting must end at 2 in both cases.
        EXPECT_EQ(SavedLevel(), bonus ? 2 : 3);
        Tap("RestartBtn");
        EXPECT_EQ(SavedLevel(), 2);
    }
}

TEST_F(LevelEnd, InStarsModeEachStarAddsToTheBonusBar) {
    Start();
    // Set after Start, on the handler of the running level. Three stars at 2 each make 6, and the
    // 20 keeps the bar from filling up. Continuing by itself spares the tap on a button.
    world.bonusLevels->BonusLevelMode = BonusLevelModeEnum::Stars;
    world.bonusLevels->BonusLevelIncreaseAmount = 2;
    world.bonusLevels->BonusAfterLevels = 20;
    world.bonusLevels->AutoContinueEnabled = true;
    Win();
    StepUntil([&] { return progress->CurrentLevel() == 1; });
    EXPECT_EQ(world.bonusLevels->GetBonusLevelProgress(), 6);
}

}  // namespace
