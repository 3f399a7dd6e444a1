/*
 * Lets the swipe time run out and follows each way on from there: an advert that gives the level
 * back, a refusal, a failed advert, or no offer at all. Start fixes how the phone treats adverts,
 * and RunOutOfTime or WinInPart brings the level to its end. What the refusal does depends on
 * whether a star was won.
 */
#include "journeys/support/play.h"

namespace {

/// In the scene whose swipes run against a clock.
class Revive : public Play {
protected:
    Revive() {
        SwitchCashOff();
        scene = "SwipeLimit";
    }

    // The advert setting must be in place before the launch, which writes the settings for the
    // game.
    void Start(const std::string& adverts) {
        settings["phone"]["adverts"] = adverts;
        Launch();
        StartLevel();
    }

    /// Rests a finger beside the fruit.
    void RunOutOfTime() {
        Send("press 30 900");
        WaitUntil("the end of the swipe time", [this] { return GameState() != "Playing"; });
        // The finger stays down until play has stopped, so it makes no swipe that could cut the
        // fruit.
        Send("release");
    }

    /// Ends the level with a star, but with fruit left.
    void WinInPart() {
        // The condition itself plays: without a star it cuts, waits two seconds and reports
        // failure. WaitUntil counts just its own 6 frames a look, so its 30 seconds (1,800 frames)
        // allow about 300 cuts.
        WaitUntil("a star", [this] {
            if (State()["stars"] > 0) return true;
            CutOnce();
            Wait(2);
            return false;
        });
        RunOutOfTime();
    }

    void ExpectFreshLevel(const std::string& title) {
        WaitForControl("ButStartGame");
        WaitForText(title);
        EXPECT_EQ(GameState(), "Playing");
        EXPECT_FALSE(Shows("GAME OVER"));
    }
};

TEST_F(Revive, WithoutAnAdvertALostLevelIsOverAndCanBeTriedAgain) {
    Start("none");
    RunOutOfTime();
    WaitForText("GAME OVER");
    Tap("GameOverContinueButton");
    ExpectFreshLevel("LEVEL 1");
    EXPECT_EQ(Logged("失败第1关"), 1);
}

TEST_F(Revive, IsNotOfferedWhenAllTheFruitHasMissedTheBlender) {
    scene = "Gameplay";
    // Stored levels count from 0 and titles from 1, so 8 is "LEVEL 9".
    SetSaved("LastLoadedLevel", 8);
    Start("reward");
    // The swipe below is aimed at this level's ropes and would mean nothing in another.
    ASSERT_EQ(State()["levelName"], "pendulum");
    Tap("SkinPanel/Window/BtnClose");
    // Through both ropes, so that the pear drops straight down beside the jug.
    Swipe(20, 296, 420, 296);

    WaitForText("GAME OVER");
    // The phone would grant a reward, so the missing offer is due to the lost fruit.
    EXPECT_FALSE(CanTap("ReviveBtn"));
    Tap("GameOverContinueButton");
    ExpectFreshLevel("LEVEL 9");
}

TEST_F(Revive, AWatchedAdvertGivesTheLevelBackToBeWon) {
    Start("ask");
    RunOutOfTime();
    Tap("ReviveBtn");
    Tap("Phone/Accept");
    WaitUntil("play", [this] { return GameState() == "Playing"; });
    EXPECT_FALSE(CanTap("NoReviveBtn"));

    WinLevel();
    GoOn();
    ExpectFreshLevel("LEVEL 2");
}

TEST_F(Revive, IsOfferedOnceALevel) {
    Start("reward");
    RunOutOfTime();
    Tap("ReviveBtn");
    WaitUntil("play", [this] { return GameState() == "Playing"; });
    // The second time leads straight to the end, although the phone would still reward an advert.
    RunOutOfTime();
    WaitForText("GAME OVER");
}

TEST_F(Revive, RefusedWithoutAStarStartsTheLevelOver) {
    Start("reward");
    RunOutOfTime();
    Tap("NoReviveBtn");
    ExpectFreshLevel("LEVEL 1");
    EXPECT_EQ(Logged("失败第1关"), 1);
}

TEST_F(Revive, AFailedAdvertLeavesTheRefusal) {
    Start("skip");
    RunOutOfTime();
    Tap("ReviveBtn");
    WaitForText("No reward this time");
    Wait(1);
    // The level must neither go on nor end by itself. The refusal is the way out that remains.
    EXPECT_EQ(GameState(), "Waiting");
    EXPECT_FALSE(CanTap("ReviveBtn"));
    Tap("NoReviveBtn");
    ExpectFreshLevel("LEVEL 1");
}

TEST_F(Revive, RefusedWithAStarCompletesTheLevelWhichCanBeReplayed) {
    Start("reward");
    WinInPart();
    Tap("NoReviveBtn");
    WaitForControl("ContinueButton");
    EXPECT_EQ(Saved("LastLoadedLevel"), 1);

    Tap("RestartBtn");
    ExpectFreshLevel("LEVEL 1");
    // Completing the level stored 1, the next level. Replaying must set it back to 0.
    EXPECT_EQ(Saved("LastLoadedLevel"), 0);
}

}  // namespace
