/*
 * Hands out the four online rewards in order. The saved count is both the number taken and the
 * index of the next one. Each claim also stores the coming midnight, and an opening after that
 * moment clears the count. Claim opens the envelope popup, which does the paying.
 */
#include "cash_ui/bar/on_line.h"

#include "cash_ui/bar/earning.h"
#include "cash_ui/bar/hint_panel.h"
#include "cash_ui/bar/ui_manager.h"
#include "engine/platform/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/analytics/tj.h"

namespace {

int RewardsTaken() {
    // A negative saved count is read as 0, since the result indexes the reward tables.
    return std::max(0, CarvellaSave::GetInt(SaveName::ONLINENUM));
}

}  // namespace

void OnLineItem::Init(float yuan) {
    _Money->SetText(YuanText(yuan));
}

void OnLineItem::SetPitch(bool taken) {
    _Pitch->SetActive(taken);
}

void OnLine::OnCreate() {
    _Get->onClick.Add({this, &OnLine::Claim});
}

void OnLine::OnEnable() {
    StartRoutine(Open());
}

Routine OnLine::Open() {
    co_await EndOfFrame();
    Log::Info("{0}", CarvellaSave::GetString(SaveName::ONLINEDAY));
    const std::optional<DateTime> endOfDay = StoredDate(SaveName::ONLINEDAY);
    // Without a stored date there is nothing to reset. After a claim on the 5th, the first opening
    // past the midnight that begins the 6th starts over.
    if (endOfDay && Clock::Now() > *endOfDay) {
        CarvellaSave::Save(SaveName::ONLINENUM, 0);
        CarvellaSave::Save(SaveName::ONLINEDAY, std::string());
        CarvellaSave::Save(SaveName::ONLINETIME, 0);
        UIManager::SetAddTimes();
    }
    UpdateUI();
}

void OnLine::UpdateUI() {
    Log::Info("第几天领取:{0}", RewardsTaken());
    for (int i = 0; i < RewardCount; ++i) {
        _OnLineItem[i]->Init(_Money[i]);
        // With two taken, items 0 and 1 are marked.
        _OnLineItem[i]->SetPitch(i < RewardsTaken());
    }
}

void OnLine::Claim() {
    const int next = RewardsTaken();
    // Has to precede the table lookups, as a count of 4 would point past their end.
    if (next >= RewardCount) return Toast("当日领取完成");
    if (IsCashSpent()) return UIManager::inst()->Hide("SignInPanel");
    // Exactly 60 is still too early for the first reward.
    if (UIManager::AddTimes <= _Time[next]) return Toast("还没到时间哦");

    Log::Info("领取金额：{0}", _Money[next]);
    UIManager::inst()->Show("NewPeoplePanel", {RedType::ONLINEDOUBLE, _Money[next]});
    CarvellaSave::Save(SaveName::ONLINENUM, next + 1);
    TJ::inst().OnlineHongbaoGot(next + 1);
    UpdateUI();
    CarvellaSave::Save(SaveName::ONLINEDAY, Tomorrow().IsoText());
}
