/*
 * Checks the controls around a level: the settings, the swipe hint, the restart and fast forward.
 * Vibration is read from the calls to the phone, and lasting choices are proved by a second
 * launch.
 */
#include "journeys/support/play.h"

namespace {

class Hud : public Play {
protected:
    Hud() { SwitchCashOff(); }

    /// Taps a button with feedback, and says whether the phone was asked to vibrate for it.
    bool TapVibrates(const std::string& button) {
        // Without this, a vibration from an earlier tap would count for this one.
        ForgetCalls();
        Tap(button);
        Step(2);
        return Called({"shockPhone"}) > 0;
    }
};

TEST_F(Hud, SettingsSurviveARestart) {
    Launch();
    EXPECT_TRUE(TapVibrates("SettingsButton"));
    EXPECT_FALSE(CanTap("ButStartGame"));
    Tap("SoundsButton");
    Tap("HapticsButton");
    Tap("SettingsPanel/Window/Card/CloseButton");
    WaitForControl("ButStartGame");

    Launch();
    // Haptics were switched off before the restart, so the button that vibrated then must be
    // silent now.
    EXPECT_FALSE(TapVibrates("SettingsButton"));
    EXPECT_EQ(Saved("SOUNDS"), false);
    Tap("SoundsButton");
    EXPECT_EQ(Saved("SOUNDS"), true);
    EXPECT_TRUE(TapVibrates("HapticsButton"));
}

TEST_F(Hud, TheFirstSwipeCutsAndStartsTheLevelAndTheHintGoesForGood) {
    Launch();
    const Json whole = State()["pieces"].size();
    EXPECT_TRUE(Shows("Swipe to slice"));
    // It ends on the settings button.
    Swipe(500, 210, 57, 1063);
    Step(5);
    EXPECT_GT(State()["pieces"].size(), whole);
    EXPECT_FALSE(CanTap("ButStartGame"));
    EXPECT_FALSE(CanTap("OpenKnifeShopButton"));

    Tap("RestartButton");
    GoOn();
    Step(10);
    EXPECT_EQ(State()["pieces"].size(), whole);
    EXPECT_FALSE(Shows("Swipe to slice"));
}

TEST_F(Hud, FastForwardComesWithTheFirstCutAndLastsWhileHeld) {
    scene = "SwipeLimit";
    Launch();
    StartLevel();
    EXPECT_FALSE(CanTap("FastForwardButton"));
    CutOnce();
    WaitForControl("FastForwardButton");

    // Press and release are sent apart so that the time scale can be read while the button is
    // held.
    Send("press 663 1063");
    EXPECT_EQ(State()["timeScale"], 2);
    Send("release");
    EXPECT_EQ(State()["timeScale"], 1);
}

}  // namespace
