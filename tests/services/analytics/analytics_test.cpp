/*
 * Tests the analytics hubs by the exact events that reach the phone. A test sets the level, stored
 * values or money, calls the hub's methods and compares what TakeEvents returns. The level comes
 * from a FixedLevel that the fixture registers with the ServiceLocator, so changing `number` is
 * enough to put the hub on another level.
 */
#include "framework/events/service_locator.h"
#include "framework/progress/progress_manager.h"
#include "services/analytics/hongbao_qun_tj.h"
#include "services/analytics/tj.h"
#include "services/services_test.h"
#include "services/stores/carvella_save.h"

using namespace Ferrobin::Framework;
using testing::ElementsAre;

namespace {

// Its setters do nothing, so the level changes only when a test writes `number`.
struct FixedLevel : IProgressManager {
    /// As the player sees it.
    int number = 1;

    // Counts from 0, while the events count from 1: a `number` of 1 gives 0 here and is reported
    // as level_id=1.
    int CurrentLevel() const override { return number - 1; }
    float CurrentProgress() const override { return 0; }
    void InitProgress(int, float, float) override {}
    void ResetProgress() override {}
    void SetProgress(float) override {}
};

class AnalyticsHubs : public ServicesTest {
protected:
    // The members below are already made when this body runs, so `level` is not null. It is shared
    // with the locator, which lets tests change it later.
    AnalyticsHubs() { ServiceLocator::Instance().RegisterService<IProgressManager>(level); }

    std::shared_ptr<FixedLevel> level = std::make_shared<FixedLevel>();
    TJ& tj = TJ::inst();
};

TEST_F(AnalyticsHubs, TheFirstLevelReportsItsFunnelAndSpendsTheEcpm) {
    // Just under a limit: 97.99 gives money_id_2=7, and 98 further down gives 8.
    CarvellaSave::SetMoney(97.99f);
    Prefs::SetInt("ECPMMISSION", 180);
    // Flags 1 and 3 are both set, yet the finish event names a single mission, 05_1.
    Prefs::SetInt("TIXIANCHENGGONG1", 1);
    Prefs::SetInt("TIXIANCHENGGONG3", 1);
    tj.StageEnter();
    // Reported in whole seconds, as time=3.
    StepSeconds(3.4f);
    tj.StageFinish();
    EXPECT_THAT(
        phone.TakeEvents(),
        ElementsAre(
            "level_enter code=0 is_skin_get=0 level_id=1 money_id=8 money_id_2=7",
            "level_finish is_cash_mission_level_success=05_1 is_skin_get=0 level_id=1 money_id_2=7 time=3",
            "fst_settlement_show", "self_ecpm_analysis ecpm_id=180 is_highvalue=1 level_id=1 user_id=I4"));
    // The value has gone out as ecpm_id=180 and is cleared, so it is not reported twice.
    EXPECT_EQ(Prefs::GetInt("ECPMMISSION"), 0);

    CarvellaSave::SetMoney(98);
    EXPECT_EQ(tj.getMoneyId2(), 8);
    // A single frame of 400 seconds: the stage's time stops at 300.
    engine->RunFrame(400);
    EXPECT_EQ(tj.getStageTime(), 300);
}

TEST_F(AnalyticsHubs, EachEventKeepsToItsLevels) {
    // Each row stands at or beside a limit: a restart is reported at 100 but not at 110, and
    // qhb_enter at 110 but not at 111. No frame is run, and the time is still given as 1.
    const std::pair<int, std::vector<std::string>> expected[] = {
        {1, {"level_restart level_id=1 time=1"}},
        {2, {"level_restart level_id=2 time=1", "qhb_enter 2", "fsthb_hb_show", "qhb_db_enter enter=2"}},
        {100, {"level_restart level_id=100 time=1", "qhb_enter 100", "qhb_db_enter enter=100"}},
        {110, {"qhb_enter 110"}},
        {111, {}},
    };
    for (const auto& [number, events] : expected) {
        level->number = number;
        tj.StageRestart();
        tj.StageHongbaoEnter();
        tj.LevelDouleOpen();
        // Taking the events also empties the list, so a row is compared with its own events only.
        EXPECT_EQ(phone.TakeEvents(), events);
    }
}

TEST_F(AnalyticsHubs, MissionsNeedBothLevelsAndVideos) {
    // Level and videos must both suffice, and the lower one decides: 31 with 15 gives 05_1, but 30
    // with 15 or 35 with 14 falls back to 03_2. With 4 videos or on level 1 there is no mission,
    // however high the other value is.
    const std::tuple<int, int, std::string> missions[] = {
        {31, 15, "05_1"}, {30, 15, "03_2"}, {35, 14, "03_2"}, {10, 5, "03_1"}, {35, 4, ""}, {1, 20, ""}};
    for (const auto& [number, videos, mission] : missions) {
        level->number = number;
        Prefs::SetInt("VIDEOTRUE", videos);
        EXPECT_EQ(tj.GetCash(), mission) << "level " << number << ", videos " << videos;
    }
}

TEST_F(AnalyticsHubs, NumberedEventsWrapOrKeepToTheirRange) {
    // Days repeat after seven, counted from 1: day 8 is reported as 1 and day 14 as 7, not 0.
    for (const int day : {8, 14}) tj.SignHongbaoGot(day);
    // Only 0 and 4 send an event; the values just outside that range send none.
    for (const int value : {-1, 0, 4, 5}) tj.RedeemCodeStart(value);
    for (const int index : {-1, 2, 3}) tj.ChoujiangJiangliOpen(index);
    // An unknown step still sends the event, but without the advert's name.
    tj.Video("name", 5);
    EXPECT_THAT(phone.TakeEvents(),
                ElementsAre("common_qd 1", "common_qd 7", "code_ui_show", "code_exchange_4",
                            "lottery_draw50_hbopen_click", "ad_video_cp1"));
}

TEST_F(AnalyticsHubs, TheKitsLevelRecordOpensWithTheLevel) {
    // No level has been entered yet, so this sends nothing.
    HongBaoQunTJ::level_success("3");
    // Set before the level is entered, so it is reset and reported as 0. The two values set after
    // entering are kept.
    HongBaoQunTJ::is_click = 1;
    HongBaoQunTJ::level_enter(3);
    HongBaoQunTJ::is_show = 1;
    HongBaoQunTJ::is_price = 0.35;
    // This kit reports fractions, so the time is 2.5 and not rounded.
    engine->RunFrame(2.5f);
    HongBaoQunTJ::level_success("3");
    EXPECT_THAT(phone.TakeEvents(),
                ElementsAre("level_enter level_id=3", "level_success level_id=3 time=2.5",
                            "self_qhb_analysis is_click=0 is_price=0.35 is_reward=0 is_show=1 redpack_id=3"));
}

}  // namespace
