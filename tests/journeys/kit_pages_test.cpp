/*
 * Walks a player who is past the first run through the kit's pages: withdrawals, chats, envelopes,
 * the knife offer, the exit dialog and the adverts beside them. The outcome is read from the
 * purse, from the calls made to the phone and from whether the level underneath stands still or
 * runs. Tests that need a certain level or balance write it before the launch that is to read it.
 * The last two follow the kit to the balance at which it disappears.
 */
#include "journeys/support/kit_play.h"

namespace {

class KitPages : public KitPlay {
protected:
    // Done before each test body. A test that needs another balance calls SkipFirstRun() again
    // with the amount before it launches.
    KitPages() { SkipFirstRun(); }

    void Say(const std::string& text) {
        Tap("setChatText");
        // For an empty text nothing is typed, and the send button is tapped on the field as it is.
        if (!text.empty()) Send("type " + text);
        Tap("butSend");
    }

    void StartLevelWithOffer(int index) {
        // The level is written between Quit() and Launch(), so that the new start reads it. The
        // index counts from 0.
        Quit();
        SetSaved("LastLoadedLevel", index);
        Launch();
        Tap("TabLevel");
        StartLevel();
    }

    /// The game's last word on the native advert of this placement opened it.
    bool IsOpen(const std::string& placement) {
        const std::vector<Json>& calls = Calls();
        // Searches from the newest call backwards and stops at the first one that opened or closed
        // this placement. Open, close, open therefore gives true, and a placement that was never
        // mentioned gives false.
        const auto last = std::find_if(calls.rbegin(), calls.rend(), [&placement](const Json& call) {
            return (call[0] == "openYsAd" || call[0] == "closeAd") && call[1] == placement;
        });
        return last != calls.rend() && (*last)[0] == "openYsAd";
    }
};

TEST_F(KitPages, TheSecondDayIsGuidedToAWithdrawal) {
    ComeBackNextDay();
    WaitForControl("getHongBaoHomeHint/btnClose");
    Tap("tiXian");
    WaitForControl("getTiXianHint/btnClose");
    Tap("butWeChat");
    WaitForText("模拟提现成功");
    EXPECT_EQ(TextAt("0/condition"), "已提现");
    EXPECT_EQ(TextAt("1/condition"), "登录2天");
    EXPECT_EQ(KitBalance(), 66);

    // Has to come before the events are counted, because the click on the success notice is one of
    // them.
    Send("press 360 900");
    Send("release");
    for (const char* id : {"fst_cash_show", "fst_cash_click", "fst_cashjiemian_show", "fst_cashsuccess_show",
                           "fst_cashsuccess_click"}) {
        EXPECT_EQ(Events(id), 1) << id;
    }

    // The next tier is chosen now, and does not pay.
    Tap("butWeChat");
    Wait(1);
    // The one line comes from the withdrawal that worked. The next tier adds none.
    EXPECT_EQ(Logged("可以提现了"), 1);

    Tap("GetMoneyPanel/butClose");
    EXPECT_EQ(TextAt("systemItem/Icon/Image/Text"), "3");
    Tap("systemItem");
    WaitForText("￥0.3元");
    Tap("SystemPanel/ButClose");
    // Reading the system messages clears the 3 from the badge.
    EXPECT_EQ(TextAt("systemItem/Icon/Image/Text"), "");
}

TEST_F(KitPages, TheFirstDayAndTheFixedAmountsDoNotPay) {
    Launch();
    Tap("TabMe");
    EXPECT_EQ(TextAt("meName"), "阿橙");
    Tap("butMeMoney");
    WaitForControl("Content/4");
    Tap("butWeChat");
    WaitForText("登录两天才能提现哦");
    Tap("Content/4");
    Tap("butWeChat");
    WaitForText("条件未满足");
    EXPECT_EQ(Logged("选中第4个"), 1);
    EXPECT_EQ(Logged("可以提现了"), 0);
    EXPECT_EQ(Presses("我的_提现"), 1);
}

TEST_F(KitPages, ThePlayerMaySpeakOnceAMinuteAndIsQuotedLiterally) {
    Launch();
    Tap("cityItem");
    Say("");
    WaitForText("不能发送空消息");
    Say("<b>你好</b>");
    Step(2);
    // The tags must appear as typed characters and must not turn the text bold.
    EXPECT_EQ(TextAt("9999999/Bubble/title"), "<b>你好</b>");

    Wait(30);
    Say("太快了");
    WaitForText("需要间隔30秒才可以发言哦");
    EXPECT_FALSE(Shows("太快了"));
    Wait(30);
    // A minute has passed since the first message but only half a minute since the refused one, so
    // a refusal must not start the wait again.
    Say("一分钟到了");
    WaitForText("一分钟到了");
}

TEST_F(KitPages, AGroupsEnvelopePaysOnceAndOnlyForAWatchedAdvert) {
    Launch();
    Tap("worldItem");
    Tap("10/Envelope");
    Tap("butOpen");
    Tap("Phone/Decline");
    Wait(2);
    // The advert was declined, so opening the envelope paid nothing.
    EXPECT_EQ(KitBalance(), 66);

    TapAndWatchAdvert("butOpen");
    WaitForText("当前余额66元");
    EXPECT_NE(TextAt("Share2/frienName"), TextAt("Share1/frienName"));
    Tap("butHide");
    EXPECT_GT(KitBalance(), 66);
    // The declined advert and the watched one were both asked for, yet only the second one paid.
    EXPECT_EQ(Called({"openAd", "world_tkvo"}), 2);
    EXPECT_EQ(Events("self_world_analysis"), 1);

    Tap("ChatPanel/butClose");
    EXPECT_EQ(TextAt("worldItem/Icon/Image/Text"), "");
    // A reload finds the main group without a tab.
    Send("key R");
    Wait(1);
    Tap("worldItem");
    Tap("10/Envelope");
    EXPECT_EQ(TextAt("10/Envelope/Foot/videoText"), "已领取");
    EXPECT_FALSE(CanTap("butOpen"));
}

TEST_F(KitPages, AKnifeThatWasPaidForIsGivenEvenIfTheLevelReloads) {
    StartLevelWithOffer(2);
    const Json knifeBefore = Saved("SelectedKnife");
    TapAndWatchAdvert("NewButVideo");
    WaitForText("恭喜获得新刀具");
    // Reloads while the notice of the new knife is still up. The notice must go and the knife must
    // stay.
    Send("key R");
    Wait(3.5f);
    EXPECT_FALSE(Shows("恭喜获得新刀具"));
    EXPECT_NE(Saved("SelectedKnife"), knifeBefore);
    EXPECT_EQ(Called({"openAd", "skin_tkvo"}), 1);

    StartLevel();
    // The same level must not offer a knife a second time.
    EXPECT_FALSE(CanTap("NewButVideo"));
}

TEST_F(KitPages, TheKnifeOfferHoldsTheLevelAndGivesUpAfterThreeRefusals) {
    // Each refusal is counted, and the third brings SKINPANELCLOSE to 3. Level index 11 would be
    // the next in this row of threes, and there the offer has to stay away.
    for (const int level : {2, 5, 8}) {
        StartLevelWithOffer(level);
        // The level stands still as long as the offer is open.
        EXPECT_EQ(State()["timeScale"], 0);
        Tap("SkinPanel/Window/BtnClose");
        EXPECT_EQ(State()["timeScale"], 1);
    }
    EXPECT_EQ(Preference("SKINPANELCLOSE"), 3);
    StartLevelWithOffer(11);
    Wait(1);
    EXPECT_FALSE(CanTap("NewButVideo"));
}

TEST_F(KitPages, TheBackKeyOpensOneDialogAndTheGameGoesOnAfterIt) {
    Launch();
    Send("key Escape");
    Tap("Phone/Accept");
    // The dialog is up already, so the count of adverts below must stay at 1.
    Send("key Escape");
    Step(2);
    EXPECT_EQ(Called({"openAd", "exit_game"}), 1);
    EXPECT_EQ(State()["timeScale"], 0);
    Tap("ButContinue");
    EXPECT_EQ(State()["timeScale"], 1);
    EXPECT_TRUE(CanTap("cityItem"));
}

TEST_F(KitPages, EveryPageOpensTheNativeAdvertClearOfItsControls) {
    // Needed for ButTest, which opens the test page further down.
    settings["phone"]["answers"]["ISTIXIANDEBUG"] = true;
    // The phone draws the advert only where it hides no control and no text of the page in front.
    const auto expectAdvertShown = [this](const std::string& page) {
        Step(2);
        EXPECT_TRUE(IsOpen("load_msg") && !IsOpen("mini_video")) << size << ", " << page;
        EXPECT_TRUE(Shows("Advert placeholder")) << size << ", " << page << DescribeScreen();
    };
    for (const char* screen : {"720x1280", "1080x2340"}) {
        size = screen;
        // The second screen size would otherwise start from what the first one left behind.
        // Clearing WECHAT brings back the login page, and the other two values take the offers and
        // the level back to their start.
        Quit();
        SetPreference("WECHAT", "");
        SetPreference("SKINPANELLEVEL", 0);
        SetSaved("LastLoadedLevel", 0);
        Launch();
        WaitForControl("wechatLogin");
        expectAdvertShown("login");
        Tap("wechatLogin");
        Tap("Phone/Accept");
        Tap("TabMe");
        expectAdvertShown("me");
        Tap("TabMessages");
        for (const char* group : {"worldItem", "cityItem"}) {
            Tap(group);
            expectAdvertShown(group);
            Tap("ChatPanel/butClose");
        }
        Tap("systemItem");
        expectAdvertShown("system");
        Tap("SystemPanel/ButClose");
        Tap("ButTest");
        expectAdvertShown("test");
        Tap("TestPanel/Window/butClose");
        Send("key Escape");
        Tap("Phone/Accept");
        expectAdvertShown("exit");
        Tap("ButContinue");

        // Comes last in the round because it quits and launches again at another level.
        StartLevelWithOffer(2);
        WaitForControl("NewButVideo");
        expectAdvertShown("knife offer");
    }
}

TEST_F(KitPages, AtNinetyEightYuanTheKitGoesAndTheGamePlaysOn) {
    // Only 0.01 is missing, so an envelope of any size reaches the limit. The balance must then
    // stop at exactly 98.
    SkipFirstRun("97.99");
    Launch();
    Tap("cityItem");
    Tap("Envelope");
    TapAndWatchAdvert("butOpen");
    WaitForControl("ButStartGame");
    EXPECT_EQ(KitBalance(), 98);
    EXPECT_FALSE(CanTap("TabMessages"));

    PlayLevel();
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Called({"openAd", "mission_tkvo"}), 0);
    EXPECT_FALSE(CanTap("tiXian"));

    Send("key Escape");
    Tap("Phone/Accept");
    EXPECT_EQ(Called({"openAd", "exit_game"}), 1);
    // The back key still brings an advert, but the kit's own dialog is gone with the kit.
    EXPECT_FALSE(CanTap("ExitPanel/Window/ButContinue"));
}

TEST_F(KitPages, ALevelsEnvelopeThatReachesNinetyEightYuanLeavesTheWayOnOpen) {
    SkipFirstRun("97.99");
    Launch();
    Tap("TabLevel");
    StartLevel();
    WinLevel();
    TapAndWatchAdvert("butOpen");
    GoOn();
    EXPECT_EQ(KitBalance(), 98);
    EXPECT_EQ(Level(), 1);
    // The kit disappears while its envelope is being taken, and the game must not be left paused
    // by that.
    EXPECT_EQ(State()["timeScale"], 1);
    EXPECT_FALSE(CanTap("TabLevel"));
}

}  // namespace
