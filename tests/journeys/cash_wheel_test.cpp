/*
 * Spins the wheel of the cash bar and compares the segment it stops on with what is paid. The
 * fixture lets adverts pay out without asking, reads the prize from the texts on screen and treats
 * missing coins as zero. One test draws by hand until the draws run out, another follows the
 * automatic mode from popup to popup, and both then check that nothing goes on afterwards.
 */
#include <map>

#include "engine/core/format.h"
#include "engine/core/math.h"
#include "journeys/support/bar_play.h"

namespace {

class Wheel : public BarPlay {
protected:
    Wheel() { settings["phone"]["adverts"] = "reward"; }

    /// The caption of the segment at the top of the wheel.
    std::string UnderThePointer() {
        const Json texts = Send("screen")["texts"];
        const Json* top = nullptr;
        const auto middle = [](const Json& text, int axis) {
            // A rect holds x, y, width and height, so axis 0 gives the horizontal centre and axis
            // 1 the vertical one.
            return text["rect"][axis].get<float>() + text["rect"][axis + 2].get<float>() / 2;
        };
        for (const Json& text : texts) {
            if (!text["path"].get<std::string>().ends_with("/Prize")) continue;
            // Smaller y is higher on the screen, so the smallest centre belongs to the segment at
            // the top.
            if (!top || middle(text, 1) < middle(*top, 1)) top = &text;
        }
        // Also catches a wheel that stops between two segments: the caption must be centred to
        // within 4.
        EXPECT_NEAR(middle(*top, 0), 360, 4);
        return top->at("text");
    }

    int Coins() { return Saved("CURRENCY").is_null() ? 0 : Saved("CURRENCY").get<int>(); }
};

TEST_F(Wheel, StopsOnWhatItPaysForFiftyDrawsWithThreeMilestones) {
    Arrive();
    Open("ButChoujiang");
    // The wheel starts on auto. Switching that off leaves one draw per press, which the counts
    // below rely on.
    Tap("chkAuto");
    std::map<std::string, int> won;
    int milestones = 0;
    for (int draw = 1; draw <= 50; ++draw) {
        const double yuanBefore = Balance();
        const int coinsBefore = Coins();
        Tap("btnGo");
        Wait(3.6f);
        const std::string prize = UnderThePointer();
        ++won[prize];
        // The large envelope pays when opened, the small one arrives already open, and coins bring
        // no popup to collect.
        if (prize == "大红包") Tap("OpenBut");
        if (prize != "100金币") Collect("元已存入");
        const double expected = prize == "大红包" ? 0.16 : prize == "小红包" ? 0.11 : 0;
        // The tolerance turns 0.16 into 0.15 to 0.17, and 0.11 into 0.10 to 0.12.
        ASSERT_NEAR(Balance() - yuanBefore, expected, 0.0101) << prize;
        ASSERT_EQ(Coins() - coinsBefore, prize == "100金币" ? 100 : 0) << prize;
        ASSERT_EQ(TextAt("DrawsLeft/_Timetext"), ToText(50 - draw));
        ASSERT_EQ(TimeScale(), 0);

        // Each milestone is collected on the draw that earns it, so its button has to be gone
        // again by the next draw.
        ASSERT_EQ(CanTap("btnGet"), draw == 5 || draw == 20 || draw == 50) << draw;
        if (!CanTap("btnGet")) continue;
        Open("btnGet");
        EXPECT_TRUE(Shows(Format("最高{0}元", std::array{1, 5, 10}[milestones++])));
        Tap("OpenBut");
        Collect("元已存入");
        EXPECT_EQ(Events(Format("lottery_draw{0}_click", draw)), 1);
    }
    ExpectToast("btnGo", "抽奖次数已用完");
    // Checked before the lookups below, since won[...] would itself add a prize that never came
    // up.
    EXPECT_EQ(won.size(), 3u);
    EXPECT_EQ(Events("lottery_draw"), 50);
    EXPECT_EQ(Events("lottery_smallcoin"), won["小红包"]);
    EXPECT_EQ(Events("lottery_coin_show"), won["大红包"]);
    EXPECT_EQ(Events("fstturntable_inter_click"), 1);
    EXPECT_EQ(Events("fstturntable_draw5"), 1);

    // Neither the draws nor the milestones come back.
    date = "2025-03-12T09:00:00";
    Arrive();
    Open("ButChoujiang");
    ExpectToast("btnGo", "抽奖次数已用完");
    EXPECT_EQ(TextAt("Jiangli3/done/Text"), "已领取");
    EXPECT_EQ(Events("fstturntable_inter_click"), 0);
}

TEST_F(Wheel, HoldsTheGameFromItsVeryFirstOpening) {
    Arrive();
    Open("ButChoujiang");
    EXPECT_EQ(Preference("guideChoujiang"), 1);
    EXPECT_EQ(TimeScale(), 0);
    Tap("btnBack");
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(Wheel, OnAutoSpinsOnAfterEachPopupUntilItIsLeft) {
    SetPreference("waiwei_data",
                  R"({"choujiangCount":5,"choujiangTime":"","gotJianglis":[false,false,false]})");
    Arrive();
    Open("ButChoujiang");
    Open("btnGet");
    CloseAfterCountdown();
    EXPECT_EQ(Events("lottery_draw"), 1);
    // The milestone's envelope was not opened, so it is still on offer.
    ExpectToast("btnGet", "正在抽奖");

    // Draws that win coins show no popup and run straight on, so the number of draws up to the
    // next envelope is open.
    WaitForControl("Envelope/_Close");
    const int draws = Events("lottery_draw");
    CloseAfterCountdown();
    EXPECT_EQ(Events("lottery_draw"), draws + 1);

    Tap("btnBack");
    // Longer than a spin takes, so a draw still under way would have shown its popup.
    Wait(5);
    EXPECT_TRUE(CanTap("ButStartGame"));
    EXPECT_EQ(TimeScale(), 1);
}

}  // namespace
