/*
 * Plays levels to their end and checks what follows: the results, the next level, or a bonus level
 * in between. Progress is prepared in the stored data before a launch and checked there
 * afterwards, next to the texts and controls on screen.
 */
#include "journeys/support/play.h"

namespace {

class LevelEnd : public Play {
protected:
    LevelEnd() { SwitchCashOff(); }

    /// Wins the level that fills the bonus picture.
    void EarnBonusLevel() {
        // One win short of the full picture, so the level won below unlocks the bonus.
        SetSaved("BONUSLEVELPROGRESS", 4);
        Launch();
        StartLevel();
        WinLevel();
        WaitForText("Bonus level unlocked!");
        EXPECT_FALSE(CanTap("ContinueButton"));
    }
};

TEST_F(LevelEnd, AWonLevelLeadsToTheNextAlsoAfterARestart) {
    Launch();
    EXPECT_EQ(TextAt("CurrentLevel"), "LEVEL 1");
    StartLevel();
    WinLevel();

    WaitForControl("ContinueButton");
    EXPECT_GT(State()["stars"], 0);
    EXPECT_EQ(TextAt("Results/LevelText"), "LEVEL 1");
    EXPECT_GT(std::stoi(TextAt("Cuts/Count")), 0);
    EXPECT_FALSE(Shows("unlocked"));
    EXPECT_FALSE(CanTap("RestartButton"));

    GoOn();
    WaitForText("LEVEL 2");
    // Asked before the next launch, which empties the collected log.
    EXPECT_EQ(Logged("完成第1关"), 1);
    EXPECT_EQ(TextAt("ProgressText"), "0%");

    Launch();
    EXPECT_EQ(TextAt("CurrentLevel"), "LEVEL 2");
}

TEST_F(LevelEnd, TheSettingsStayInReachOnATallScreen) {
    size = "1080x2340";
    Launch();
    StartLevel();
    WinLevel();
    Wait(2);
    Tap("SettingsButton");
    // The open settings must cover the results, so that Continue is out of reach until they are
    // closed.
    EXPECT_FALSE(CanTap("ContinueButton"));
    Tap("SettingsPanel/Window/Card/CloseButton");
    GoOn();
    EXPECT_EQ(Level(), 1);
}

TEST_F(LevelEnd, ABonusLevelIsPlayedBetweenTwoLevels) {
    EarnBonusLevel();
    Tap("BonusLevelContinueButton");
    WaitForText("BONUS LEVEL");

    PlayLevel();
    WaitForText("LEVEL 2");
    EXPECT_EQ(Saved("BONUSLEVEL"), 1);
    EXPECT_EQ(Saved("BONUSLEVELPROGRESS"), 0);
}

TEST_F(LevelEnd, ASkippedBonusLevelIsUsedUp) {
    EarnBonusLevel();
    Tap("NoThanksButton");
    Tap("Phone/Accept");
    WaitForText("LEVEL 2");
    // Skipping has the same effect as playing: the bonus index moves from 0 to 1 and the progress
    // starts again at 0.
    EXPECT_EQ(Saved("BONUSLEVEL"), 1);
    EXPECT_EQ(Saved("BONUSLEVELPROGRESS"), 0);
}

}  // namespace
