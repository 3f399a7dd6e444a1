/*
 * Takes money out through the withdrawal page and checks the conditions of its tiers, the login,
 * the booking of a payment and the daily sign-in. Tests set levels passed, videos watched and
 * balance while the game is closed, then open the page and press. What counts is read from
 * messages, stored values, logs and the list of records.
 */
#include "engine/core/format.h"
#include "journeys/support/bar_play.h"

namespace {

constexpr char Withdraw[] = "Body/_ButImmediately";

class BarWithdrawal : public BarPlay {
protected:
    // Closes the game before writing, and puts the balance back to 12.5 on every call.
    void OpenWith(int levelsPassed, int videos) {
        Quit();
        SetSaved("LastLoadedLevel", levelsPassed);
        SetPreference("VIDEOTRUE", videos);
        SetPreference("getmoney", 12.5);
        Arrive();
        Open("ButWithdrawDeposit");
    }
};

TEST_F(BarWithdrawal, IsRefusedForEachReasonThenPaidOnceAndListed) {
    // One condition is missing at a time: first the level with all five videos watched, then the
    // fifth video with the level passed.
    OpenWith(0, 5);
    ExpectToast(Withdraw, "未满足条件");
    ExpectToast("_ButWithdraw", "暂无提现记录");
    OpenWith(1, 4);
    EXPECT_TRUE(Shows("4/5"));
    ExpectToast(Withdraw, "未满足条件");

    OpenWith(10, 5);
    Tap("Toogle3");
    ExpectToast(Withdraw, "未满足条件");
    Tap("Toogle1");
    // Tiers have to be taken in order; the one before it is still unpaid.
    ExpectToast(Withdraw, "请先领取上一个档位");
    Tap("Toogle0");
    Tap(Withdraw);
    Tap("Phone/Decline");
    WaitForText("微信登录后才可以提现哦");
    // A refused login must leave no account behind, so the next try asks again.
    EXPECT_TRUE(Preference("USERINFO").is_null());

    Tap(Withdraw);
    Tap("Phone/Accept");
    // The payment is stored before its message appears, and the presses below fall in between.
    WaitUntil("the payment", [this] { return Preference("TIXIANCHENGGONG1") == 1; });
    // Presses in the second before the message neither send it again nor mark another tier.
    Tap(Withdraw);
    EXPECT_TRUE(Shows("已发放"));
    Tap("Toogle1");
    WaitForText("模拟提现成功");
    EXPECT_EQ(Logged("SendTixianToServer"), 1);
    EXPECT_TRUE(Preference("TIXIANCHENGGONG2").is_null());
    // The payment uses up the videos but leaves the balance as it was.
    EXPECT_EQ(Preference("VIDEOTRUE"), 0);
    EXPECT_EQ(Balance(), 12.5);
    EXPECT_EQ(Events("self_cash_user_analysis"), 1);
    EXPECT_EQ(Events("self_signin_03_s"), 1);
    // The account is stored as JSON inside a string, hence the second parse. Its token must not
    // turn up in the log.
    const Json account = Json::parse(Preference("USERINFO").get<std::string>());
    EXPECT_EQ(Logged(account["accesstoken"]), 0);

    // The videos start again from nothing; the account is kept.
    Tap("Toogle1");
    ExpectToast(Withdraw, "未满足条件");
    OpenWith(10, 5);
    Tap("Toogle1");
    // No login is answered this time, because the stored account is used.
    Tap(Withdraw);
    WaitForText("模拟提现成功");
    Open("_ButWithdraw");
    EXPECT_EQ(TextAt("Record1/textMoney") + TextAt("Record2/textMoney"), "0.3元0.5元");
    EXPECT_EQ(TextAt("Record3/textMoney"), "");
}

TEST_F(BarWithdrawal, APaymentIsBookedAndToldEvenWhenTheSceneIsReloadedMeanwhile) {
    settings["phone"]["login"] = "accept";
    OpenWith(1, 5);
    Tap(Withdraw);
    Step(5);
    // Reloads the scene while the payment is still under way.
    Send("key R");
    WaitForText("模拟提现成功");
    EXPECT_FALSE(CanTap(Withdraw));
    EXPECT_EQ(Preference("TIXIANCHENGGONG1"), 1);
    EXPECT_EQ(Preference("VIDEOTRUE"), 0);
}

TEST_F(BarWithdrawal, TheDailySignInCountsConsecutiveDaysAndTheExtraOneWorksOnce) {
    settings["phone"]["adverts"] = "reward";
    // The 12th is left out, so the streak falls back to 1 on the 13th.
    for (const auto& [dayOfMonth, streak] : {std::pair{10, 1}, {11, 2}, {13, 1}}) {
        date = Format("2025-03-{0}T09:00:00", dayOfMonth);
        OpenWith(0, 0);
        Open("ButSignin");
        EXPECT_EQ(Preference("WITHDTAW"), streak);
        EXPECT_EQ(Events("cash_03_signin_click"), 1);
        ExpectToast("ButSignin", "明天才能签到哦");
    }
    Open("RedSignIn");
    ExpectToast("RedSignIn", "签到完成");

    Quit();
    // A finished streak of seven stays finished, although days have passed since the last sign-in.
    SetPreference("WITHDTAW", 7);
    date = "2025-03-20T09:00:00";
    OpenWith(30, 15);
    ExpectToast("ButSignin", "签到完成");
    Tap("Toogle3");
    EXPECT_TRUE(Shows("已连续签到7天"));
    ExpectToast(Withdraw, "未满足条件");
}

}  // namespace
