/*
 * Pays a rising amount for each day of a sign-in streak, after an advert. On opening, the panel
 * first settles in GetDay whether a claim is open, then sets up its items and marks them in
 * UpdateDay. A claim moves the stored count on, closes the day and calls back into the panel, so
 * that all items are redrawn.
 */
#include "cash_ui/bar/sign_in_panel.h"

#include "cash_ui/bar/earning.h"
#include "cash_ui/bar/hint_panel.h"
#include "engine/platform/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/adverts/ad_manager.h"
#include "services/analytics/tj.h"

namespace {

int DaysClaimed() {
    return CarvellaSave::GetInt(SaveName::DAY);
}

}  // namespace

void SignInItem::Init(int index, Listener<int> action) {
    _Day = index;
    _Action = std::move(action);
    _MoneyText->SetText(YuanText(_MoneyNum.at(index)));
}

void SignInItem::PithOn(bool state, int index) {
    // With 2 days claimed, items 0 and 1 show as claimed, item 2 gets the mark of the next day,
    // and the later ones get neither.
    _SucceedState = index < DaysClaimed();
    _PithOnState = state;
    Succeed(_SucceedState);
    _PithOn->SetActive(state && !_SucceedState);
}

void SignInItem::Succeed(bool shown) {
    _Succeed->SetActive(shown);
}

void SignInItem::OnCreate() {
    GetNode().Get<Button>()->onClick.Add({this, &SignInItem::OnClick});
}

void SignInItem::OnClick() {
    Log::Info("第{0}天", _Day + 1);
    if (!_SucceedState && _PithOnState && CarvellaSave::GetInt(SaveName::DAYSUCCEED) == 1) {
        return WatchAdvert("sign_tkvo", this, [this] { Claim(); });
    }
    Log::Info("未达到天数");
    Toast("未达到天数");
}

void SignInItem::Claim() {
    CarvellaSave::Add(SaveName::DAY, 1);
    TJ::inst().SignHongbaoGot(DaysClaimed());
    const std::string nextClaim = Tomorrow().IsoText();
    CarvellaSave::Save(SaveName::TIME, nextClaim);
    CarvellaSave::Save(SaveName::DAYSUCCEED, 0);
    Log::Info("{0}可领取{1}", nextClaim, _MoneyNum[_Day]);
    // The count is already stored, so the redraw shows this day as claimed before the payout
    // starts.
    _Action(DaysClaimed());
    PayOut(SaveName::SIGNINMONEY, _MoneyNum[_Day], RedType::SIGNINDOUBLE);
}

void SignInPanel::OnCreate() {
    _ButClose->onClick.Add({this, &SignInPanel::Close});
}

void SignInPanel::OnEnable() {
    StartRoutine(Open());
}

Routine SignInPanel::Open() {
    co_await EndOfFrame();
    GetDay();
    for (int i = 0; i < std::ssize(_SignInItem); ++i)
        _SignInItem[i]->Init(i, {this, &SignInPanel::UpdateDay});
    UpdateDay(DaysClaimed());
}

void SignInPanel::GetDay() {
    // With nothing claimed the first day is open, whatever date is stored.
    if (DaysClaimed() == 0) return CarvellaSave::Save(SaveName::DAYSUCCEED, 1);
    const std::optional<DateTime> nextClaim = StoredDate(SaveName::TIME);
    // Without a readable date, DAYSUCCEED stays as it was stored.
    if (!nextClaim) return;
    const DateTime now = Clock::Now();
    const int daysMissed = now.DaysSince(*nextClaim);
    Log::Info("{0} {1} {2}", now.IsoText(), nextClaim->IsoText(), daysMissed);

    const bool newDay = now > *nextClaim;
    CarvellaSave::Save(SaveName::DAYSUCCEED, newDay ? 1 : 0);
    // While daysMissed is 0 the streak goes on. At 1 or more, or with all seven days claimed, the
    // count goes back to 0, and the claim opened above is for the first day.
    if (newDay && (DaysClaimed() >= std::ssize(_SignInItem) || daysMissed >= 1))
        CarvellaSave::Save(SaveName::DAY, 0);
}

void SignInPanel::UpdateDay(int day) {
    for (int i = 0; i < std::ssize(_SignInItem); ++i) _SignInItem[i]->PithOn(day >= i, i);
}

void SignInPanel::Close() {
    Hide(false);
    Zt::ADManager::Instance().OpenAd("sign_game");
}
