/*
 * Runs the kit with single answers of the phone switched on, or on an editor or desktop platform,
 * and checks what each changes in the login, the adverts, the withdrawals and the exit. Switches
 * and platform are set before the launch.
 */
#include "journeys/support/kit_play.h"

namespace {

/// The kit under the publisher's switches, and away from a phone.
class KitSwitches : public KitPlay {
protected:
    void SwitchOn(const std::string& method) { settings["phone"]["answers"][method] = true; }
};

TEST_F(KitSwitches, WithoutWeChatTheLoginAsksNothingAndNoProfileIsShown) {
    SkipFirstRun();
    SetPreference("WECHAT", "");
    SwitchOn("ISWECHAT");
    Launch();
    Tap("wechatLogin");
    Tap("TabMe");
    EXPECT_EQ(Events("dov_wx_login_success"), 1);
    EXPECT_EQ(TextAt("meName"), "玩家");
    EXPECT_EQ(TextAt("meID"), "");
}

TEST_F(KitSwitches, AdvertDebuggingPaysAtOnceAndFillsAPurseBelowTheLimit) {
    SkipFirstRun();
    SwitchOn("ISADDEBUG");
    // The limit is 100000. A purse of 99999 is below it and gains 100000 to reach 199999, while
    // one of exactly 100000 is left alone.
    for (const auto& [before, after] : {std::pair(99999, 199999), {100000, 100000}}) {
        Quit();
        SetSaved("CURRENCY", before);
        Launch();
        EXPECT_EQ(Saved("CURRENCY"), after);
    }
    Tap("worldItem");
    Tap("Envelope");
    Tap("butOpen");
    Tap("butHide");
    EXPECT_GT(KitBalance(), 66);
    // The envelope has paid although no advert was asked for.
    EXPECT_EQ(Called({"openAd", "world_tkvo"}), 0);
}

TEST_F(KitSwitches, TheTestPageSetsTheBalanceFromANumberOnly) {
    SkipFirstRun();
    SwitchOn("ISTIXIANDEBUG");
    settings["phone"]["answers"]["GetCash"] = "0";
    Launch();
    Tap("ButTest");
    // The number has to come first: abc is refused, so the 12.5 it set must still be shown.
    for (const char* typed : {"12.5", "abc"}) {
        Tap("inputField");
        Send(std::string("type ") + typed);
        Send("key Return");
        EXPECT_EQ(TextAt("tiXian/Face/money"), "12.5元");
    }
}

TEST_F(KitSwitches, TheEditorOnlyPretendsToWithdraw) {
    SkipFirstRun();
    settings["phone"]["platform"] = "editor";
    ComeBackNextDay();
    Tap("getHongBaoHomeHint/btnClose");
    Tap("getTiXianHint/btnClose");
    WaitForText("提现成功");
    EXPECT_FALSE(Shows("模拟提现成功"));
    // On the phone this tier changes to 已提现 after a withdrawal. Here it keeps its condition, so
    // nothing was really taken.
    EXPECT_EQ(TextAt("0/condition"), "登录2天");
}

TEST_F(KitSwitches, OnADesktopTheGameStartsWithoutTheKit) {
    settings["phone"]["platform"] = "desktop";
    Launch();
    EXPECT_FALSE(CanTap("TabLevel"));
    StartLevel();
    ReplaySolution();
    GoOn();
    EXPECT_EQ(Level(), 1);
}

TEST_F(KitSwitches, ThePhonesOwnExitDialogIsTheOnlyOne) {
    SkipFirstRun();
    SwitchOn("isSupportExit");
    Launch();
    Send("key Escape");
    Tap("Phone/Decline");
    EXPECT_EQ(Called({"openExitGame"}), 1);
    EXPECT_EQ(Called({"openAd", "exit_game"}), 0);
    EXPECT_EQ(State()["timeScale"], 1);
    Tap("cityItem");
}

}  // namespace
