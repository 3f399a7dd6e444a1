/*
 * Runs the withdrawal page: it lists the amounts, tracks the selected one and sends the request.
 * Show uses the tiers already held or asks for them and starts a routine that waits; either way
 * UpdateItemData then fills the rows and selects one. A row that is switched on reports its number
 * through CallBackItem, which sets itemIndex. The answer to a withdrawal is only stored by
 * SucceedAction, and AwaitWithdrawal picks it up on a later frame to update the page.
 */
#include "cash_ui/kit/get_money_panel.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "cash_ui/bar/hint_panel.h"
#include "cash_ui/bar/level_completed_canvas_bonus.h"
#include "cash_ui/guide/guide_steps.h"
#include "cash_ui/guide/guide_ui.h"
#include "cash_ui/kit/player.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "services/adverts/yuans_ht_panel.h"
#include "services/analytics/hongbao_qun_tj.h"
#include "services/chat/hongbao_config_data.h"
#include "services/identity/hongbao_call_back.h"
#include "services/reward/hongbao_msg.h"
#include "services/sdk/core_manager.h"

namespace QMTOOL {
namespace {

// Listed after the configured tiers. With one tier and enough rows, the tier is number 0 and these
// are 1 to 3. Those numbers lie past the end of tiXianConfig, so SendTiXian answers them with a
// message and sends nothing.
constexpr std::array moneyText{100.0f, 120.0f, 150.0f};
/// Each record of this amount stands for one paid row.
constexpr char PaidAmount[] = "0.3元";

void ReportWayIn(GROUP group) {
    if (group == GROUP::NEW) HongBaoQunTJ::self_dov_enter_click_home("主界面_提现");
    if (group == GROUP::WORLD) HongBaoQunTJ::self_dov_enter_click_home("世界群_提现");
    if (group == GROUP::CITY) HongBaoQunTJ::self_dov_enter_click_home("同城群_提现");
    if (group == GROUP::LEVEL) {
        HongBaoQunTJ::self_dov_enter_click_home(Find<LevelCompletedCanvasBonus>() ? "闯关_结算_提现"
                                                                                  : "闯关_提现");
    }
}

std::string ToJson(const Grellow::TixianConfigActivity& tier) {
    // Going through text keeps an amount of 0.3 as 0.3 in the log. A float widened straight to
    // double would print as 0.30000001192092896.
    const nlohmann::ordered_json record{{"type", tier.type},
                                        {"amount", ParseDouble(ToText(tier.amount)).value_or(0)},
                                        {"isComplete", tier.isComplete},
                                        {"desc", tier.desc}};
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void MoneyItem::OnStart() {
    toggle->onValueChanged.Set({this, &MoneyItem::OnToggled});
}

void MoneyItem::OnToggled(bool on) {
    Log::Info(toggle->GetNode().Name());
    // A row being switched off says nothing about the new choice, so only the one switched on
    // reports.
    if (on) GetMoneyPanel::CallBackItem(_number);
}

void MoneyItem::SetMoneyTitle(float amount, int number, const std::string& conditionText) {
    _number = number;
    GetNode().SetName(ToText(number));
    moneyTitle->SetText(ToText(amount));
    condition->SetText(conditionText);
    // Rows are reused between fills, so one that SetToggle has locked must be opened again.
    toggle->SetInteractable(true);
}

void MoneyItem::SetToggle() {
    toggle->SetOn(false);
    toggle->SetInteractable(false);
    condition->SetText("已提现");
}

void GetMoneyPanel::OnStart() {
    const auto openHelp = [] {
        Qm::CoreManager::Instance().OpenWithdrawalHelp();
        Log::Info("点击提现需知");
    };
    butNeed->onClick.Set({this, openHelp});
    butClose->onClick.Set({this, &GetMoneyPanel::Hide});
    butWeChat->onClick.Set({this, &GetMoneyPanel::OnWithdrawPressed});
    CallBackItem.Add({this, [this](int number) { itemIndex = number; }});
}

void GetMoneyPanel::OnFrame() {
    // A press anywhere on the screen dismisses the success hint, not just one on the hint itself.
    if (!GuidePanel->IsActive() || !Input::PointerPressed()) return;
    GuidePanel->SetActive(false);
    HongBaoQunTJ::setGuide("fst_cashsuccess_click");
}

void GetMoneyPanel::Show(Listener<> action, const PanelData& data) {
    UIBase::Show(action, data);
    ReportWayIn(HongBaoConfigData::MainGroupType);
    YuansHTPanel::SetYuans(false);
    if (HongBaoConfigData::MainGroupType == GROUP::LEVEL) YuansHTPanel::SetHT(false);
    id->SetText(PlayerIdText());
    allMoney->SetText(Format("{0}元", HongBaoConfigData::AllMoney()));

    // A wait left from an earlier showing would otherwise fill the rows a second time.
    _tiersWaiter.Stop();
    if (!HongBaoMsg::tixianConfigs.empty()) {
        UpdateItemData();
        return;
    }
    // Cleared before the request goes out, so that an answer arriving at once is not wiped and an
    // old one does not end the wait.
    sendConfig = false;
    _tiersWaiter = StartRoutine(AwaitTiers());
    HongBaoMsg::SendTixianConfigRequest({this, [this](bool success) { sendConfig = success; }});
}

void GetMoneyPanel::Hide() {
    UIBase::Hide();
    // The counterpart of the call that Show makes for the same group.
    if (HongBaoConfigData::MainGroupType == GROUP::LEVEL) YuansHTPanel::SetHT(true);
}

Routine GetMoneyPanel::AwaitTiers() {
    // The tiers may also come in answer to somebody else's request.
    while (!sendConfig && HongBaoMsg::tixianConfigs.empty()) co_await NextFrame();
    HongBaoCallBack::hongBaoCallBack();
    UpdateItemData();
}

void GetMoneyPanel::UpdateItemData() {
    // A copy, so the tiers keep matching the rows on show if the shared list changes later.
    tiXianConfig = HongBaoMsg::tixianConfigs;
    // Inactive rows are included, because an earlier fill may have hidden some that are needed
    // now.
    const std::vector<Ref<MoneyItem>> rows = itemTransform->GetAllInChildren<MoneyItem>(Include::Inactive);
    moneyItemList.clear();
    const auto addRow = [&](float amount, const std::string& condition) {
        const int number = static_cast<int>(moneyItemList.size());
        // The number is the row's position and also the tier's index. Amounts that find no row are
        // dropped.
        if (number == std::ssize(rows)) return;
        moneyItemList.emplace_back(rows[number])->SetMoneyTitle(amount, number, condition);
    };
    for (const auto& tier : tiXianConfig) addRow(tier.amount, Format("登录{0}天", FirstWithdrawalDay));
    for (const float amount : moneyText) addRow(amount, "剩余1次");
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->GetNode().SetActive(i < moneyItemList.size());
    SetMoneyItem();
    StartRoutine(Guide());
}

void GetMoneyPanel::SetMoneyItem() {
    const auto records =
        std::ranges::count(HongBaoMsg::tixianRecords, PaidAmount, &Grellow::TixianHistory::amount);
    // Two paid records lock rows 0 and 1 and select row 2. With at least as many records as rows,
    // all are locked, none is selected and itemIndex stands one past the last row.
    itemIndex = static_cast<int>(std::min(records, std::ssize(moneyItemList)));
    for (int row = 0; row < itemIndex; ++row) moneyItemList[row]->SetToggle();
    if (itemIndex < std::ssize(moneyItemList)) moneyItemList[itemIndex]->toggle->SetOn(true);
}

Routine GetMoneyPanel::Guide() {
    co_await Seconds(GuideDelay);
    // Checked after the delay, as the page may have been closed or the step completed in the
    // meantime.
    if (!IsShown() || !IsDone(GUIDETYPE::GETHONGBAOHOME) || IsDone(GUIDETYPE::GETTIXIAN)) co_return;
    if (HongBaoConfigData::GetLoginDay() < FirstWithdrawalDay) co_return;
    HongBaoQunTJ::setGuide("fst_cashjiemian_show");
    GuideUI::inst->ShowGuide(*GuideUI::inst->getTiXian, butWeChat->GetRect(),
                             {this, &GetMoneyPanel::OnGuideClosed});
}

void GetMoneyPanel::OnGuideClosed() {
    // The step is complete once the player has pressed, whatever becomes of the request.
    MarkDone(GUIDETYPE::GETTIXIAN);
    SendTiXian();
}

void GetMoneyPanel::OnWithdrawPressed() {
    Log::Info("点击提现");
    // True means that OnGuideClosed has already called SendTiXian.
    if (!GuideUI::inst->getTiXian->CloseIfOpen()) SendTiXian();
}

void GetMoneyPanel::SendTiXian() {
    Log::Info("选中第{0}个--提现配置长度：{1}", itemIndex, tiXianConfig.size());
    // Catches the fixed amounts below the tiers as well as the case where every row has been paid.
    if (itemIndex >= std::ssize(tiXianConfig)) {
        Toast("条件未满足");
        return;
    }
    // Only the first tier pays.
    if (itemIndex != 0 || _withdrawalWaiter.IsRunning()) return;
    const int day = HongBaoConfigData::GetLoginDay();
    Log::Info("第{0}登录", day);
    if (day < FirstWithdrawalDay) {
        Toast("登录两天才能提现哦");
        return;
    }
    Log::Info("可以提现了");
    // The checks above leave itemIndex at 0 and below the list's size, so there is a first tier to
    // copy.
    const Grellow::TixianConfigActivity tier = tiXianConfig.front();
    Log::Info("<<<<<:{0}", ToJson(tier));
    // Cleared before the waiter starts, which would otherwise finish at once on the previous
    // answer. While the waiter runs, further presses are ignored, so one request is under way at a
    // time.
    sendTiXian = false;
    _withdrawalWaiter = StartRoutine(AwaitWithdrawal());
    // In the editor no request is sent. The success made up here takes the same path through the
    // waiter as a real answer.
    if (Application::IsEditor()) {
        SucceedAction(true, "提现成功");
    } else {
        HongBaoMsg::SendTixianToServer(HongBaoConfigData::WechatUserInfoData(), tier,
                                       {this, &GetMoneyPanel::SucceedAction});
    }
}

void GetMoneyPanel::SucceedAction(bool success, const std::string& message) {
    Msg = message;
    isSucc = success;
    // Raised last, when the result and its message are in place, because this is the flag the
    // waiter watches.
    sendTiXian = true;
}

Routine GetMoneyPanel::AwaitWithdrawal() {
    while (!sendTiXian) co_await NextFrame();
    if (isSucc) {
        // Adds one unread system line, which the badge on the home page includes in its total.
        HongBaoConfigData::SetSystemNumber(HongBaoConfigData::systemNumber() + 1);
        // Counts the paid records afresh, so a row whose record has come in is locked and the next
        // one is selected.
        SetMoneyItem();
        if (IsDone(GUIDETYPE::GETTIXIAN)) GuidePanel->SetActive(true);
        HongBaoQunTJ::setGuide("fst_cashsuccess_show");
    }
    // Reached after a failure too, so the player sees the answer's message either way.
    Toast(Msg);
}

}  // namespace QMTOOL
