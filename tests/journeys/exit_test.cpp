/*
 * Follows the player out of the game, through the back key and its dialog or the phone's own, and
 * on to the legal pages and more games. Answers of the phone are set before the launch that has to
 * use them.
 */
#include "journeys/support/play.h"

namespace {

class Exit : public Play {
protected:
    Exit() { SwitchCashOff(); }

    /// And closes the advert that comes with the dialog.
    void PressBack() {
        Send("key Escape");
        Tap("Phone/Accept");
    }
};

TEST_F(Exit, TheBackKeyPausesTheGameUntilThePlayerStaysOrLeaves) {
    Launch();
    StartLevel();
    PressBack();
    // The dialog is open already, so this press must not ask for a second advert.
    Send("key Escape");
    EXPECT_EQ(Called({"openAd", "exit_game"}), 1);
    EXPECT_EQ(State()["timeScale"], 0);
    EXPECT_FALSE(CanTap("RestartButton"));

    Tap("Quit/Window/Cancel");
    EXPECT_EQ(State()["timeScale"], 1);
    EXPECT_TRUE(CanTap("RestartButton"));

    PressBack();
    Tap("Quit/Window/Affirm");
    // An error is the expected reply here, which is why the step goes through Try().
    EXPECT_EQ(Try("step 1")["error"], "the game has quit");
}

TEST_F(Exit, ThePhonesOwnDialogTakesThePlaceOfTheGames) {
    settings["phone"]["answers"]["isSupportExit"] = true;
    Launch();
    Send("key Escape");
    Tap("Phone/Decline");
    EXPECT_EQ(Called({"openExitGame"}), 1);
    EXPECT_FALSE(Shows("LEAVING?"));
    EXPECT_EQ(State()["timeScale"], 1);
}

TEST_F(Exit, TheSettingsLeadToTheLegalPagesAndOnOneChannelToMoreGames) {
    Launch();
    Tap("SettingsButton");
    Tap("UserAgreement");
    Tap("Phone/Accept");
    Tap("PrivacyPolicy");
    Tap("Phone/Accept");
    EXPECT_EQ(Called({"openUserAgreementNoCompany"}), 1);
    EXPECT_EQ(Called({"openPrivacyPolicy"}), 1);
    EXPECT_FALSE(Shows("MORE GAMES"));

    settings["phone"]["answers"]["getChannel"] = "oppo";
    Launch();
    PressBack();
    Tap("G_GengDuoJingCai1");
    EXPECT_EQ(Called({"openMoreGame"}), 1);
}

}  // namespace
