/*
 * Runs the frame of the home page and leads the player to the withdraw screen. Other panels drive
 * it through static signals, which it listens to from Show until Hide. Each Show also restarts a
 * routine that waits for the date and then offers the withdrawal guide if its conditions hold.
 * Closing that guide, or pressing the withdraw entry without it, opens GetMoneyPanel.
 */
#include "cash_ui/kit/main_panel.h"

#include "cash_ui/guide/guide_steps.h"
#include "cash_ui/guide/guide_ui.h"
#include "cash_ui/kit/but_item.h"
#include "cash_ui/kit/get_money_panel.h"
#include "cash_ui/kit/test_panel.h"
#include "cash_ui/kit/ui_manager.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/analytics/hongbao_qun_tj.h"
#include "services/chat/hongbao_config_data.h"
#include "services/date/time_manager1.h"

namespace QMTOOL {

void MainPanel::OnStart() {
    ButTest->GetNode().SetActive(UIManager::IsTiXianDebug());
    ButTest->onClick.Set({this, [] { UIManager::Inst->Show<TestPanel>(); }});
}

void MainPanel::Show(Listener<> action, const PanelData& data) {
    UIBase::Show(action, data);
    // Every level shows the page anew without having hidden it.
    Unsubscribe();
    Subscribe();
    SetMoney();
    TabOf(HongBaoConfigData::MainGroupType).SetButton();
    // A waiter from an earlier Show may still be polling. Stopping it keeps a single routine, so
    // SetGuide is not called once for each time the page was shown.
    _homeGuide.Stop();
    _homeGuide = StartRoutine(SetHomeGuide());
}

void MainPanel::Hide() {
    UIBase::Hide();
    Unsubscribe();
    _homeGuide.Stop();
}

void MainPanel::Subscribe() {
    HongBaoConfigData::UpdateAllMoney.Add({this, &MainPanel::SetMoney});
    EventButTiXian.Add({this, &MainPanel::SetTiXian});
    EventButDown.Add({this, &MainPanel::SetDown});
    EventButItem.Add({this, &MainPanel::SetButItem});
    SetFinger.Add({this, &MainPanel::OpenFinger});
    SetTiXianGuide.Add({this, &MainPanel::SetGuide});
}

// Mirrors Subscribe entry for entry. A signal added there but not removed here would still reach
// the page after Hide and be added once more by the next Show.
void MainPanel::Unsubscribe() {
    HongBaoConfigData::UpdateAllMoney.Remove({this, &MainPanel::SetMoney});
    EventButTiXian.Remove({this, &MainPanel::SetTiXian});
    EventButDown.Remove({this, &MainPanel::SetDown});
    EventButItem.Remove({this, &MainPanel::SetButItem});
    SetFinger.Remove({this, &MainPanel::OpenFinger});
    SetTiXianGuide.Remove({this, &MainPanel::SetGuide});
}

ButItem& MainPanel::TabOf(GROUP group) const {
    for (const Ref<ButItem>& tab : butItem) {
        if (tab->itemType == group) return *tab;
    }
    // Relies on butItem holding the messages tab first.
    return *butItem.front();
}

void MainPanel::SetMoney() {
    money->SetText(Format("{0}元", HongBaoConfigData::AllMoney()));
}

void MainPanel::SetTiXian(bool shown) {
    Log::Info("SetTiXian{0}", shown);
    tiXian->SetActive(shown);
}

void MainPanel::SetDown(bool shown) {
    Log::Info("SetDown{0}", shown);
    down->SetActive(shown);
}

// Recolours all the captions, so the earlier choice needs no record. For GROUP::LEVEL that tab
// takes chosenTabColor and the other two tabColor; a group without a tab leaves all three in
// tabColor.
void MainPanel::SetButItem(GROUP group) {
    for (const Ref<ButItem>& tab : butItem) {
        tab->GetNode().Find("Text")->Get<Label>()->color = tab->itemType == group ? chosenTabColor : tabColor;
    }
    if (group == GROUP::ME) HongBaoQunTJ::self_dov_enter_click_home("底栏_我的");
    if (group == GROUP::LEVEL) HongBaoQunTJ::self_dov_enter_click_home("底栏_闯关");
    if (group == GROUP::NEW) HongBaoQunTJ::self_dov_enter_click_home("底栏_消息");
}

void MainPanel::OpenFinger() {
    if (!HongBaoConfigData::getIsBackHome()) return;
    finger->SetActive(true);
    // Clearing the flag makes the finger a one-time hint: further SetFinger signals return early
    // until the flag is set again.
    HongBaoConfigData::SetIsBackHome(false);
}

// Holds back SetGuide, which compares the login day, until the date has been detected.
Routine MainPanel::SetHomeGuide() {
    while (!TimeManager1::hasDetectDateTime()) co_await NextFrame();
    SetGuide();
}

void MainPanel::SetGuide() {
    Log::Info("刷新提现");
    // The guide follows the city step, needs the withdraw entry on screen because it points at
    // that node, and does not return once its own step is done.
    if (!IsDone(GUIDETYPE::CITYHOME) || !tiXian->IsActive() || IsDone(GUIDETYPE::GETHONGBAOHOME)) return;
    if (HongBaoConfigData::GetLoginDay() < FirstWithdrawalDay) return;
    HongBaoQunTJ::setGuide("fst_cash_show");
    GuideUI::inst->ShowGuide(*GuideUI::inst->getHongBaoHome, UiRect::Of(*tiXian),
                             {this, &MainPanel::OnGuideClosed});
}

void MainPanel::OnGuideClosed() {
    HongBaoQunTJ::setGuide("fst_cash_click");
    Log::Info("加载成功");
    // Marked before the withdraw screen opens, so a later SetTiXianGuide signal cannot bring the
    // guide back.
    MarkDone(GUIDETYPE::GETHONGBAOHOME);
    UIManager::Inst->Show<GetMoneyPanel>();
}

void MainPanel::ButTixianClick() {
    Log::Info("----{0} {1} {2}", IsDone(GUIDETYPE::CITYHOME) ? "1" : "",
              int{IsDone(GUIDETYPE::GETHONGBAOHOME)}, HongBaoConfigData::GetLoginDay() >= FirstWithdrawalDay);
    // If the guide is open, this press closes it and leaves opening the withdraw screen to
    // OnGuideClosed, the listener given to ShowGuide. Showing the panel here as well would ask for
    // it twice.
    if (!GuideUI::inst->getHongBaoHome->CloseIfOpen()) UIManager::Inst->Show<GetMoneyPanel>();
}

}  // namespace QMTOOL
