/*
 * Takes a new player from the login through the guided first envelope to the first level and the
 * envelope for winning it. The helpers are stages that build on each other: LogIn() must come
 * before FollowGuides(), which ends with the envelope opened and one hint still on the screen. The
 * tests repeat this path with unreachable servers, a refused login, a restart or a reload in
 * between, and check the purse, the adverts asked for and the events sent.
 */
#include "journeys/support/kit_play.h"

namespace {

class FirstRun : public KitPlay {
protected:
    void LogIn() {
        Tap("wechatLogin");
        Tap("Phone/Accept");
    }

    /// From the message list to the opened envelope of a new player.
    void FollowGuides() {
        WaitForControl("cityHomeHint/btnClose");
        // The guide leaves only one way on, so the other group must be out of reach.
        EXPECT_FALSE(CanTap("worldItem"));
        Tap("cityItem");
        WaitForControl("cityChatHint/btnClose");
        Tap("Envelope");
        Wait(4);
        EXPECT_TRUE(Shows("新人红包"));
        // A new player cannot close this envelope and has to open it.
        EXPECT_FALSE(CanTap("ShowHongBaoPanel/Window/butClose"));
        Tap("butOpen");
        WaitForControl("getHongBaoHint/btnClose");
        EXPECT_EQ(TextAt("Head/money"), "66元");
    }

    void PlayFirstLevelAndTakeItsEnvelope() {
        Tap("TabLevel");
        StartLevel();
        EXPECT_FALSE(CanTap("TabMessages"));
        EXPECT_FALSE(CanTap("tiXian"));
        WinLevel();
        WaitForText("过关红包");
        TakeEnvelope();
        // The withdrawal button was out of reach during the level and has to be back once the
        // envelope is taken.
        EXPECT_TRUE(CanTap("tiXian"));
        GoOn();
        // Levels count from 0 here, so 1 is the second level.
        EXPECT_EQ(Level(), 1);
    }

    /// The events that mark the steps of the first run, in the order sent.
    std::vector<std::string> Funnel() {
        std::vector<std::string> steps;
        for (const Json& call : Calls()) {
            if (call[0] != "TJCustomEvent") continue;
            const std::string id = call[1];
            // The fst_ events are kept except those that begin with fst_play4, so fst_play3_click
            // goes into the list and an id like fst_play4_click does not. The dov_wx_ events all
            // go in.
            const bool isStartButtons = id.starts_with("fst_play4");
            if (id.starts_with("dov_wx_") || (id.starts_with("fst_") && !isStartButtons)) steps.push_back(id);
        }
        return steps;
    }
};

TEST_F(FirstRun, LeadsFromTheLoginThroughTheFreeEnvelopeToALevelAndItsEnvelope) {
    Launch();
    EXPECT_EQ(Logged("Reward server: the stand-in on this machine"), 1);
    LogIn();
    WaitForText("杭州同城群");
    FollowGuides();
    Tap("butHide");
    // The whole list is compared, so a step that is missing, sent twice or out of order fails.
    EXPECT_EQ(Funnel(), (std::vector<std::string>{"dov_wx_enter", "dov_wx_login", "dov_wx_login_success",
                                                  "fst_play1_show", "dov_wx_start", "fst_play1_click",
                                                  "fst_play2_show", "fst_play2_click", "fst_play2_finish",
                                                  "fst_play3_show", "fst_play3_click"}));
    EXPECT_EQ(Called({"openAd", "city_tkvo"}), 0);
    EXPECT_EQ(KitBalance(), 66);
    EXPECT_TRUE(Shows("去闯关"));

    PlayFirstLevelAndTakeItsEnvelope();
    EXPECT_FALSE(Shows("去闯关"));
    EXPECT_EQ(Called({"TJCustomEvent", "level_enter", Json{{"level_id", "1"}}}), 1);
    EXPECT_EQ(Called({"openAd", "mission_tkvo"}), 1);
    EXPECT_EQ(Presses("开闯关_红包"), 1);
    // The purse held 66, so this accepts an envelope of 0.8 to 1.6. The last thousandth leaves
    // room for rounding.
    EXPECT_NEAR(KitBalance(), 67.2, 0.401);

    // The second level has shown the home page again, and built no second kit.
    Tap("TabMe");
    EXPECT_EQ(Presses("底栏_我的"), 1);
    EXPECT_EQ(Logged("添加:"), 12);

    Launch();
    WaitForControl("worldItem");
    Wait(1);
    // The first launch sent eleven of these steps, and a returning player must send none.
    EXPECT_TRUE(Funnel().empty());
    Wait(3);
    EXPECT_EQ(Logged("网络错误重新加载"), 0) << "the stored avatar is still to be had";
}

TEST_F(FirstRun, WorksWithEveryServerUnreachable) {
    // Connections to this port of the same machine are expected to fail, which stands for a lost
    // network. All the addresses are set before the launch.
    const std::string nowhere = "127.0.0.1:1";
    settings["rewardServer"] = {{"productionHost", nowhere},
                                {"testHost", nowhere},
                                {"requestSalt", "12345678"},
                                {"replySalt", "1234567"}};
    settings["dateSources"] = Json::array({"http://" + nowhere, "http://" + nowhere, "http://" + nowhere});
    settings["geolocation"]["url"] = "http://" + nowhere;
    Launch();
    EXPECT_EQ(Logged("Reward server: http://" + nowhere), 1);
    LogIn();
    FollowGuides();
    // FollowGuides() leaves this hint open, and it has to go before the withdrawal can be tapped.
    Tap("getHongBaoHint/btnClose");

    Tap("tiXian");
    Tap("butWeChat");
    WaitForText("条件未满足");
    Tap("GetMoneyPanel/butClose");
    PlayFirstLevelAndTakeItsEnvelope();
}

TEST_F(FirstRun, ARefusedLoginCanBeTriedAgain) {
    Launch();
    Tap("wechatLogin");
    Tap("Phone/Decline");
    WaitForText("请登录微信");
    EXPECT_EQ(Events("dov_wx_login_fail"), 1);
    EXPECT_FALSE(CanTap("ButStartGame"));
    // The login page has to be usable still after the refusal, without another launch.
    LogIn();
    WaitForControl("cityItem");
}

TEST_F(FirstRun, AfterQuittingOnTheFreeEnvelopeTheNextOneCanBeRefused) {
    Launch();
    LogIn();
    FollowGuides();

    // The first envelope has been opened but not put away when the game starts again.
    Launch();
    Tap("worldItem");
    Tap("Envelope");
    Wait(2.5f);
    EXPECT_FALSE(CanTap("ShowHongBaoPanel/Window/butClose"));
    // Still locked 2.5 seconds after the envelope was tapped, the button has to work soon
    // afterwards.
    Tap("ShowHongBaoPanel/Window/butClose");
    EXPECT_EQ(Called({"openAd", "game_out"}), 1);
    // The first envelope was kept although the game was left on it, and refusing the next one adds
    // nothing.
    EXPECT_EQ(KitBalance(), 66);
}

TEST_F(FirstRun, AGuideIgnoresTheBackKeyAndSurvivesAReloadOfTheLevel) {
    Launch();
    LogIn();
    WaitForControl("cityHomeHint/btnClose");
    Send("key Escape");
    Step(2);
    EXPECT_EQ(Called({"openAd", "exit_game"}), 0);
    Send("key R");
    Wait(1);
    // Begins by waiting for the first hint, so the reloaded level has to bring the guide back from
    // its start.
    FollowGuides();
}

}  // namespace
