/*
 * Offers an envelope for a watched advert, held back by a stored count for the day and a stored
 * wait. The button runs the wait down once a second, shows whether an envelope is to be had and
 * opens the popup. The popup pays and writes the count, the wait and the date, which the button
 * reads back on its next tick.
 */
#include "cash_ui/bar/time_limit.h"

#include "cash_ui/bar/earning.h"
#include "cash_ui/bar/hint_panel.h"
#include "cash_ui/bar/ui_manager.h"
#include "engine/core/timer.h"
#include "engine/platform/clock.h"
#include "engine/ui/button.h"
#include "services/analytics/tj.h"
#include "services/stores/hongbao_data_save.h"

namespace {

constexpr int EnvelopesADay = 10;
constexpr int CoolDownSeconds = 20;

int TakenToday() {
    return CarvellaSave::GetInt(SaveName::TIMELIMITNUM);
}

int SecondsLeft() {
    return CarvellaSave::GetInt(SaveName::TIMELIMITTIME);
}

}  // namespace

void TimeLimitBut::OnStart() {
    GetNode().Get<Button>()->onClick.Add({this, &TimeLimitBut::OnClick});
    TimeUpadata();
    Repeat(1, 1, {this, &TimeLimitBut::TimeUpadata});
}

void TimeLimitBut::TimeUpadata() {
    // The wait is a stored number of seconds that goes down only here, so it stands still while no
    // button is ticking.
    if (SecondsLeft() > 0) CarvellaSave::Add(SaveName::TIMELIMITTIME, -1);
    const std::optional<DateTime> day = StoredDate(SaveName::TIMELIMIDAY);
    // The date stored is that of the last payout. An envelope taken on the 5th leaves the count
    // alone until the 6th has begun.
    if (day && Clock::Now() > day->AddDays(1)) CarvellaSave::Save(SaveName::TIMELIMITNUM, 0);
    ShowAvailable(*GetNode().Get<Button>(), TakenToday() < EnvelopesADay && SecondsLeft() <= 0);
}

void TimeLimitBut::OnClick() {
    if (TakenToday() >= EnvelopesADay) return Toast("明天才能领取哦");
    if (SecondsLeft() > 0) return Toast(Format("还需{0}秒才能领取哦", SecondsLeft()));
    UIManager::inst()->Show("TimeLimitPanel", {RedType::TIMELIMIT});
}

void TimeLimitPanel::OnCreate() {
    OpenBut->onClick.Add({this, [this] { WatchAdvert("item_tkvo", this, [this] { Pay(); }); }});
}

void TimeLimitPanel::OnEnable() {
    TJ::inst().TimeLimitShow();
    TJ::inst().MainTimeLimitOpen();
    Init({this, [this] { Hide(false); }});
}

void TimeLimitPanel::Pay() {
    TJ::inst().TimeLimitShowOpen();
    CarvellaSave::Add(SaveName::TIMELIMITNUM, 1);
    PayOut(SaveName::TIMELIMIT, HongbaoDataSave::inst().cashRandomChoujiangBig(), RedType::TIMELIMIT);
    Log::Info("第{0}天领取", TakenToday());
    // Starts the wait anew: 20 ticks of the button bring it back to 0.
    CarvellaSave::Save(SaveName::TIMELIMITTIME, CoolDownSeconds);
    const std::string today = Clock::Today().DateText();
    CarvellaSave::Save(SaveName::TIMELIMIDAY, today);
    Log::Info("{0}", today);
}
