/*
 * Plays the cash bar from outside, as a player would: settings, date and stored preferences are
 * prepared, the game is started, and controls are pressed by path. Results are read from the
 * balance, the stored values, the texts on screen and the calls made to the phone. The
 * parameterised tests put the ways of earning that need an advert through the same two checks; the
 * remaining tests take one feature each, with its limits, cooldowns and change of day.
 */
#include "engine/core/format.h"
#include "journeys/support/bar_play.h"

namespace {

// Just over half of 0.01: amounts that agree to two decimals pass, while 16.8 against 16.81 fails.
constexpr double Fen = 0.0051;

/// A way of earning that needs an advert.
struct Way {
    // Becomes part of the test's name, so it has to be unique and free of spaces.
    const char* name;
    /// The presses that lead up to the offer, and the one that takes it.
    std::vector<std::string> approach;
    std::string button;
    // The argument that the openAd call must carry.
    const char* placement;
    // The preference in which this way keeps the sum of what it has paid.
    const char* key;
    /// What the advert pays.
    double least;
    // Both ends count; equal ends stand for a fixed sum.
    double most;
    /// Sent only with the reward.
    const char* event = "onVideoCompleted";
};

class Earning : public BarPlay, public testing::WithParamInterface<Way> {
protected:
    /// Returns the balance before the advert.
    double Approach() {
        // Makes two of the offers ripe before the game starts: the first online reward falls due
        // after 60 seconds, and five draws earn the first milestone of the wheel.
        SetPreference("ONLINETIME", 100);
        SetPreference("waiwei_data",
                      R"({"choujiangCount":5,"choujiangTime":"","gotJianglis":[false,false,false]})");
        Arrive();
        for (const std::string& button : GetParam().approach) Open(button);
        return Balance();
    }
};

TEST_P(Earning, PaysOnlyForAnAdvertWatchedToItsEnd) {
    const Way& way = GetParam();
    const double before = Approach();
    Tap(way.button);
    // Refusing the advert must pay nothing, send no event and leave the offer in place for the
    // second try.
    Tap("Phone/Decline");
    Step(5);
    EXPECT_EQ(Balance(), before);
    EXPECT_EQ(Events(way.event), 0);

    TapAndWatchAdvert(way.button);
    Step(5);
    const double paid = Balance() - before;
    EXPECT_GE(paid, way.least - Fen);
    EXPECT_LE(paid, way.most + Fen);
    // The whole balance has come from this way. The doubled online reward shows it best: 0.1 was
    // paid on the approach and 0.1 by the advert, and both are booked under the same key, 0.2 in
    // all.
    EXPECT_NEAR(Yuan(way.key), Balance(), Fen);
    // The refused advert and the watched one were both asked for, yet the counter of watched
    // videos below stands at 1.
    EXPECT_EQ(Called({"openAd", way.placement}), 2);
    EXPECT_EQ(Events(way.event), 1);
    EXPECT_EQ(Preference("VIDEOTRUE"), 1);
    // The game stays paused as long as the envelope is open.
    EXPECT_EQ(TimeScale(), 0);
    Wait(0.5f);
    EXPECT_EQ(TextAt("Opened/Paid"), Format("{0:0.##}元已存入", paid));
    EXPECT_EQ(TextAt("Opened/Balance"), Format("{0:0.##}元", Balance()));

    // The close button is locked during the countdown.
    Tap("Envelope/_Close");
    EXPECT_TRUE(Shows("元已存入"));
    CloseAfterCountdown();
    EXPECT_FALSE(Shows("元已存入"));
}

TEST_P(Earning, StaysOnOfferWhileNoAdvertIsReady) {
    settings["phone"]["adverts"] = "none";
    const double before = Approach();
    ExpectToast(GetParam().button, "广告准备中");
    EXPECT_EQ(Balance(), before);
    EXPECT_TRUE(CanTap(GetParam().button));
}

// The last argument names the cases after their way, so a failure tells which one broke.
INSTANTIATE_TEST_SUITE_P(
    CashBar, Earning,
    testing::Values(
        Way{"Floating", {}, "ButFlotage", "qhb", "ENDLEVEL", 2, 12},
        Way{"TimeLimited", {"TimeLimitBut"}, "OpenBut", "item_tkvo", "TIMELIMIT", 0.15, 0.17, "lit_hb_click"},
        Way{"SignIn", {"ButSignIn"}, "Day1", "sign_tkvo", "SIGNINMONEY", 0.3, 0.3, "common_qd"},
        Way{"OnlineDoubled", {"ButSignIn", "_Get"}, "OpenBut", "level_win_tkvo", "ONLINEMONEY", 0.1, 0.1},
        Way{"Milestone", {"ButChoujiang", "btnGet"}, "OpenBut", "extra_tkvo", "CHOUJIANG", 0.15, 0.17}),
    [](const auto& info) { return info.param.name; });

using CashBar = BarPlay;

TEST_F(CashBar, TheTimeLimitedEnvelopeCoolsDownAndEndsAfterTenADay) {
    // Eight of the ten are used up, which leaves the two that are taken below.
    SetPreference("TIMELIMITNUM", 8);
    Arrive();
    Open("TimeLimitBut");
    TapAndWatchAdvert("OpenBut");
    Collect("元已存入");
    Tap("TimeLimitBut");
    Step(2);
    // The cooldown is 20 seconds, and the display may already have ticked once by the time it is
    // read.
    EXPECT_TRUE(Shows("还需20秒才能领取哦") || Shows("还需19秒才能领取哦"));
    Wait(20);
    Open("TimeLimitBut");
    TapAndWatchAdvert("OpenBut");
    Collect("元已存入");
    // The cooldown has to run out first, or the refusal would come from it and not from the daily
    // limit.
    Wait(20);
    ExpectToast("TimeLimitBut", "明天才能领取哦");
    EXPECT_EQ(Preference("TIMELIMIDAY"), "2025-03-10");

    date = "2025-03-11T00:00:05";
    Arrive();
    Open("TimeLimitBut");
    // The new day has cleared the count, and opening the envelope without watching the advert does
    // not add to it.
    EXPECT_EQ(Preference("TIMELIMITNUM"), 0);
    CloseAfterCountdown();
    EXPECT_TRUE(CanTap("ButStartGame"));
}

TEST_F(CashBar, OneRedeemCodePaysOnceAndOnlyUpToTwentyYuan) {
    const auto enter = [this](const std::string& code) {
        Open("ButRedeemCode");
        Tap("InputClick");
        Send("type " + code);
    };
    // One hundredth above the limit. The refusal uses the same words as for a code that was used
    // before.
    SetPreference("getmoney", 20.01);
    Arrive();
    enter("359140");
    ExpectToast("ButConfirm", "兑换码已使用！");

    // The game is closed before its stored values are changed, and reads the new ones on arrival.
    Quit();
    SetPreference("getmoney", 0.0);
    Arrive();
    Open("ButRedeemCode");
    ExpectToast("ButConfirm", "请输入兑换码");
    Tap("ButClose");
    enter("35914");
    ExpectToast("ButConfirm", "兑换码错误");
    Tap("ButClose");
    enter("705284");
    Tap("ButConfirm");
    Collect("16.8元已存入");
    EXPECT_NEAR(Yuan("REDEEMCODEMONEY"), 16.8, Fen);
    EXPECT_EQ(Preference("REDEEMCODE"), 2);
    EXPECT_EQ(Events("code_exchange_2"), 1);

    // A different code, and the balance of 16.8 is below the limit, so the refusal can come only
    // from the earlier redemption.
    enter("240517");
    ExpectToast("ButConfirm", "兑换码已使用！");
    EXPECT_NEAR(Balance(), 16.8, Fen);
}

TEST_F(CashBar, ACountdownStoppedByTheDeveloperKeyStartsOverFromTheCloseButton) {
    Arrive();
    Open("TimeLimitBut");
    Send("key T");
    // Longer than the countdown of 3 seconds, so it would have run out by now had the key not
    // stopped it.
    Wait(4);
    Tap("Envelope/_Close");
    EXPECT_EQ(TextAt("_Close/_Timetext"), "3");
    // Further presses do not set a running countdown back.
    Wait(2);
    Tap("Envelope/_Close");
    // 2 + 1.1 seconds exceed the 3 of the countdown. Had the press in between set it back, 1.9
    // seconds would remain and the envelope would stay open.
    Wait(1.1f);
    Tap("Envelope/_Close");
    EXPECT_FALSE(CanTap("OpenBut"));
}

TEST_F(CashBar, TheFloatingEnvelopeLeavesNoAdvertOverTheLevel) {
    settings["phone"]["adverts"] = "reward";
    Arrive();
    StartLevel();
    Open("ButFlotage");
    // Shows that there was an advert at all; otherwise its absence at the end would prove nothing.
    EXPECT_TRUE(Shows("Advert placeholder"));
    Collect("元已存入");
    Wait(0.5f);
    EXPECT_FALSE(Shows("Advert placeholder"));
}

TEST_F(CashBar, TheLockScreenOpensTheWheelWithItsEnvelopeOverIt) {
    settings["phone"]["answers"] = {{"getPlomariData", "draw"}, {"getRedPacket", 0.5}};
    // Marks the wheel's first opening as past. The next test leaves this unset to cover the first
    // opening itself.
    SetPreference("guideChoujiang", 1);
    Launch();
    Collect("0.5元已存入");
    EXPECT_EQ(Yuan("LOCKPHONEMONEY"), 0.5);
    EXPECT_TRUE(CanTap("btnGo"));
}

TEST_F(CashBar, TheWheelsFirstOpeningKeepsTheEnvelopeOverItAndTheGamePaused) {
    settings["phone"]["answers"] = {{"getPlomariData", "draw"}, {"getRedPacket", 0.5}};
    Launch();
    WaitForText("0.5元已存入");
    // Well past the moment the wheel looks for a guide to show.
    Wait(1);
    EXPECT_EQ(Preference("guideChoujiang"), 1);
    EXPECT_TRUE(Shows("0.5元已存入"));
    EXPECT_EQ(TimeScale(), 0);
    Collect("0.5元已存入");
    EXPECT_TRUE(CanTap("btnGo"));
}

TEST_F(CashBar, TheSignInStreakRunsSevenDaysAndStartsOverAfterThemOrAMissedDay) {
    settings["phone"]["adverts"] = "reward";
    // Each call is a launch of its own on the given date. Day 1 is signed three times in this test
    // but its event is expected once, as calls are counted per launch.
    const auto signIn = [this](int dayOfMonth, int day, const std::string& yuan) {
        date = Format("2025-03-{0}T23:00:00", dayOfMonth);
        Arrive();
        Open("ButSignIn");
        Tap(Format("Day{0}", day));
        Collect(yuan + "元已存入");
        EXPECT_EQ(Preference("DAY"), day);
        EXPECT_EQ(Called({"TJCustomEvent", "common_qd", ToText(day)}), 1);
    };
    const std::array amounts{"0.3", "0.5", "0.8", "1", "1.2", "1.5", "2"};
    // Days 1 to 7 fall on the 10th to the 16th. The 17th starts over after a full week, the 18th
    // goes on with day 2, and the 20th starts over because the 19th was missed.
    for (int day = 1; day <= 7; ++day) signIn(9 + day, day, amounts[day - 1]);
    signIn(17, 1, "0.3");
    signIn(18, 2, "0.5");
    signIn(20, 1, "0.3");

    Open("ButSignIn");
    // Once today's reward is taken, the day just signed and the one after it are refused alike.
    ExpectToast("Day1", "未达到天数");
    ExpectToast("Day2", "未达到天数");
    // The full week pays 7.3, and the three later days 0.3 + 0.5 + 0.3.
    EXPECT_NEAR(Yuan("SIGNINMONEY"), 8.4, Fen);
    Tap("_ButClose");
    EXPECT_EQ(Called({"openAd", "sign_game"}), 1);
}

TEST_F(CashBar, OnlineRewardsComeInOrderWithTimeAndAgainTheNextDay) {
    SetPreference("ONLINETIME", 55);
    Arrive();
    Open("ButSignIn");
    ExpectToast("_Get", "还没到时间哦");
    WaitUntil("the 61st second", [this] { return Preference("ONLINETIME") == 60; });
    // At exactly 60 seconds the reward is not yet due; one second later it is.
    Tap("_Get");
    EXPECT_EQ(Balance(), 0);
    Wait(1);
    Tap("_Get");
    EXPECT_NEAR(Balance(), 0.1, Fen);

    Quit();
    SetPreference("ONLINETIME", 901);
    Arrive();
    // 901 seconds are enough for the three remaining rewards, but they are handed out one per
    // visit. Closing the envelope without its advert keeps the single amount.
    for (const char* paid : {"0.15元已存入", "0.3元已存入", "0.5元已存入"}) {
        Open("ButSignIn");
        Open("_Get");
        EXPECT_EQ(TextAt("_Double/Paid"), paid);
        CloseAfterCountdown();
    }
    Open("ButSignIn");
    ExpectToast("_Get", "当日领取完成");
    // 0.1 from before the restart, then 0.15 + 0.3 + 0.5, none of them doubled.
    EXPECT_NEAR(Yuan("ONLINEMONEY"), 1.05, Fen);
    EXPECT_EQ(Preference("ONLINETIME"), 0);

    date = "2025-03-11T08:00:00";
    Arrive();
    Open("ButSignIn");
    ExpectToast("_Get", "还没到时间哦");
    EXPECT_EQ(Preference("ONLINENUM"), 0);
}

TEST_F(CashBar, ShutsOffAtExactlyNinetyEightAndLeavesTheGameRunning) {
    settings["phone"]["adverts"] = "reward";
    // Two payments of 0.01 below the ceiling: the first leads to 97.99 with the bar still there,
    // the second to exactly 98, where it goes.
    SetPreference("getmoney", 97.98);
    Arrive();
    Tap("ButFlotage");
    Collect("0.01元已存入");
    EXPECT_TRUE(CanTap("ButChoujiang"));

    Arrive();
    Open("ButFlotage");
    EXPECT_EQ(Balance(), 98);
    EXPECT_EQ(TimeScale(), 1);
    // Searches the whole dump of the screen, so a single leftover node with a text or control of
    // the bar or its popups would be found.
    const auto expectNoBar = [this] {
        const std::string screen = Send("screen").dump();
        EXPECT_EQ(screen.find("CashBar/"), std::string::npos);
        EXPECT_EQ(screen.find("CashPopups/"), std::string::npos);
    };
    expectNoBar();
    Arrive();
    expectNoBar();
}

TEST_F(CashBar, MakesWayForTheSettingsAndTheLevelEndAndStaysAwayWithCashOff) {
    Arrive();
    Open("SettingsButton");
    EXPECT_FALSE(Shows("兑换码") || Shows("签到"));
    Open("Card/CloseButton");
    EXPECT_TRUE(CanTap("ButRedeemCode") && CanTap("ButSignIn"));

    StartLevel();
    WinLevel();
    TakeEnvelope();
    WaitForControl("ContinueButton");
    EXPECT_FALSE(CanTap("ButSignIn"));
    GoOn();
    EXPECT_TRUE(CanTap("ButSignIn"));

    SwitchCashOff();
    Launch();
    // Gives the bar time to appear, so that its absence means something.
    Wait(2);
    EXPECT_EQ(Send("screen").dump().find("CashBar/"), std::string::npos);
}

TEST_F(CashBar, TheDividendPagesShowTheCardsHeldAndTheDaysFigures) {
    SetPreference("CAISHEN", 3);
    Arrive();
    Open("ButShareOutBonus");
    EXPECT_EQ(TextAt("财神/ShareText/Text"), "3");
    ExpectToast("ButSynthesis", "无法合成");
    Open("ButDetails");
    EXPECT_EQ(TextAt("YesterDayEarnings"), "3.54元");
    Open("WenHao2");
    // Only the page of the pressed question mark is filled; the text of the other one cannot be
    // found.
    EXPECT_NE(TextAt("gonglue2"), "");
    EXPECT_EQ(TextAt("gonglue1"), "");
    Tap("Close");
    Tap("btnBack");
    EXPECT_TRUE(CanTap("ButStartGame"));
}

TEST_F(CashBar, TheTestersPanelOverwritesFiniteAmountsAndWipesTheStore) {
    settings["phone"]["answers"]["getPrjid"] = "804157";
    SetPreference("getmoney", 10.0);
    SetPreference("CHOUJIANG", 5.0);
    Arrive();
    Open("btnTest");
    const auto enter = [this](const std::string& field, const std::string& text) {
        Tap(field);
        Send("type " + text);
        Send("key Return");
    };
    // Replacing the wheel's 5 by 2 turns the total of 10 into 7. The three entries after it are no
    // finite amounts, 1e60 being beyond the range of a float, and must leave that total alone.
    enter("_zhuanpanInput", "2");
    enter("_NewInput", "nan");
    enter("_LevelInput", "1e60");
    enter("_SignInInput", "lots");
    WaitForText("总金额:7");
    EXPECT_EQ(TextAt("_zhuanpanText"), "转盘红包：2");
    Tap("_Button");
    EXPECT_EQ(Balance(), 0);
    // The key is removed, not set to zero.
    EXPECT_TRUE(Preference("CHOUJIANG").is_null());
    Tap("RedTest/Close");
    EXPECT_TRUE(CanTap("ButStartGame"));
}

}  // namespace
