/*
 * Follows a knife from the shop or from the offer for three stars to the player's hand, whether it
 * is accepted or refused. Coins, owned knives and the time of the last offer are read from the
 * save, and the knife in use from the running game. The last test has the kit present as well and
 * checks which of the two comes first.
 */
#include "journeys/support/kit_play.h"

namespace {

class Knives : public Play {
protected:
    Knives() { SwitchCashOff(); }

    std::string Coins() { return TextAt("TotalCurrency"); }

    void BuyKnife() {
        Tap("OpenKnifeShopButton");
        Tap("UnlockRandomButton");
        WaitForText("NEW KNIFE!");
    }

    /// Wins the first level as if it were the third since the last offer, and goes on to the new one.
    void EarnOffer() {
        // The offer needs a distance of three levels. Winning the first level counts as 1, and 1 -
        // (-2) = 3.
        SetSaved("LastKnifeUnlock", -2);
        Launch();
        StartLevel();
        WinLevel();
        ASSERT_EQ(State()["stars"], 3);
        Tap("ContinueButton");
        WaitForText("NEW KNIFE!");
        EXPECT_FALSE(CanTap("ButStartGame"));
    }

    void ExpectHomeView() {
        for (const char* control : {"ButStartGame", "SettingsButton", "OpenKnifeShopButton"})
            EXPECT_TRUE(CanTap(control)) << control;
    }
};

TEST_F(Knives, EarnedCoinsBuyAKnifeThatCutsAndIsKept) {
    SetSaved("CURRENCY", 950);
    Launch();
    Tap("OpenKnifeShopButton");
    EXPECT_FALSE(CanTap("ButStartGame"));
    // Sent through Try() because the tap is meant to achieve nothing: a knife costs 1000 and there
    // are 950 coins.
    Try("tap UnlockRandomButton");
    Wait(4);
    EXPECT_EQ(Coins(), "950");
    Tap("CloseShopButton");
    EXPECT_EQ(TextAt("ShopIndicator/Text"), "");

    StartLevel();
    WinLevel();
    EXPECT_EQ(Saved("CURRENCY"), 1050);
    EXPECT_EQ(Called({"resourceEvent", "Source", "COINS", 100, "COINS", "COLLECTED"}), 1);
    // The save holds the 1050 at once, while the display stays at 950 until the +100 has been
    // counted up and only then follows.
    WaitUntil("the count", [this] { return TextAt("CurrencyCollected") == "+100"; });
    EXPECT_EQ(Coins(), "950");
    WaitUntil("the new balance", [this] { return Coins() == "1050"; });
    GoOn();
    EXPECT_EQ(TextAt("ShopIndicator/Text"), "!");

    BuyKnife();
    EXPECT_EQ(Coins(), "50");
    Tap("UnlockRewardedButton");
    ExpectHomeView();
    const Json bought = Saved("SelectedKnife");
    // The chef knife is written into the list together with the first new one.
    EXPECT_EQ(Saved("UnlockedKnives"), Json::array({"chef", bought}));
    EXPECT_EQ(State()["knife"], bought);
    PlayLevel();

    Launch();
    EXPECT_EQ(State()["knife"], bought);
    Tap("OpenKnifeShopButton");
    Tap("KnivesContainer/chef");
    EXPECT_EQ(State()["knife"], "chef");
    Tap("KnivesContainer/" + bought.get<std::string>());
    EXPECT_EQ(State()["knife"], bought);
}

TEST_F(Knives, ABoughtKnifeThatIsRefusedIsStillPaidFor) {
    SetSaved("CURRENCY", 1000);
    Launch();
    BuyKnife();
    Tap("LooseItButton");
    ExpectHomeView();
    // The price is taken when the knife is unlocked, before the player accepts it, and refusing
    // gives nothing back. The list of owned knives is not even created.
    EXPECT_EQ(Saved("CURRENCY"), 0);
    EXPECT_EQ(Saved("UnlockedKnives"), nullptr);
}

TEST_F(Knives, TheThreeStarOfferIsTaken) {
    EarnOffer();
    Tap("UnlockRewardedButton");
    ExpectHomeView();
    EXPECT_NE(State()["knife"], "chef");
    EXPECT_EQ(Saved("UnlockedKnives"), Json::array({"chef", State()["knife"]}));
}

TEST_F(Knives, TheThreeStarOfferIsRefusedAndDoesNotComeBack) {
    EarnOffer();
    Tap("LooseItButton");
    ExpectHomeView();
    EXPECT_EQ(Saved("UnlockedKnives"), nullptr);
    // The refusal is remembered as an offer made at level 1, so the next launch must not show it
    // again.
    EXPECT_EQ(Saved("LastKnifeUnlock"), 1);

    Launch();
    Wait(1);
    ExpectHomeView();
    EXPECT_EQ(State()["knife"], "chef");
}

using KnivesWithKit = KitPlay;

TEST_F(KnivesWithKit, AnOfferThatIsDueAtTheLaunchComesBeforeTheKitsPage) {
    SkipFirstRun();
    // These two values alone make the offer due, without a level being won first. It has to be
    // answered before the kit's tab can be tapped.
    SetSaved("LastLoadedLevel", 3);
    SetSaved("LastLevelStars", 3);
    Launch();
    Tap("UnlockRewardedButton");
    Tap("TabLevel");
    EXPECT_TRUE(CanTap("ButStartGame"));
}

}  // namespace
