/*
 * Runs the cash bar of a scene: its buttons, its popups and the count of seconds online. OnStart
 * asks the publisher for the switch, and while that is 0 the tick of each second asks again by way
 * of AddTime and GetCash. Both forms of Show end in Walk, which opens one popup by the name of its
 * node and closes others. The switch and the seconds are static and so outlast the scene, while
 * the balance and the tips are polled by RefreshLoop.
 */
#include "cash_ui/bar/ui_manager.h"

#include "cash_ui/bar/earning.h"
#include "cash_ui/bar/hongbao_tixian_tip.h"
#include "cash_ui/bar/on_line.h"
#include "cash_ui/bar/time_limit.h"
#include "cash_ui/bar/withdraw_deposit_panel.h"
#include "cash_ui/bar/zhongjiang_race.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/scene/find.h"
#include "engine/ui/label.h"
#include "game/framework_names.h"
#include "game/screens/quit_ui.h"
#include "services/adverts/event_manager.h"
#include "services/analytics/tj.h"
#include "services/reward/hongbao_msg.h"
#include "services/sdk/android_bridge.h"
#include "services/stores/amounts.h"

namespace {

constexpr std::string_view WheelName = "ChoujiangPanel";
constexpr float RefreshSeconds = 0.02f;

// Only the value 1 puts the bar in use. A higher answer is kept in GtGetCash but does not count
// here.
bool IsBarInUse() {
    return UIManager::GtGetCash == 1 && !IsCashSpent();
}

/// The publisher's answer if it is positive, and otherwise 0.
int AskCashSwitch() {
    // Off mobile the bridge is not asked: the editor counts as switched on, everything else as
    // off.
    if (!Application::IsMobile()) return Application::IsEditor() ? 1 : 0;
    const std::string androidCash = Qm::AndroidBridge::Instance().CallFun<std::string>("GetCash");
    // Text that is no number and negative numbers both give 0, which callers take as no answer
    // yet.
    return std::max(0, ParseInt(androidCash).value_or(0));
}

}  // namespace

Ref<UIManager> UIManager::inst() {
    return Find<UIManager>();
}

void UIManager::OnStart() {
    // An answer of 0 is not stored, so a positive value read in an earlier scene survives.
    if (const int answer = AskCashSwitch()) GtGetCash = answer;
    if (GtGetCash >= 1) HongBaoMsg::SendTixianConfigRequest();
    refreshButton();
    StartRoutine(RefreshLoop());
    AddTimes = CarvellaSave::GetInt(SaveName::ONLINETIME);
    Log::Info("{0}", AddTimes);

    Zt::EventManager& events = Zt::EventManager::eventManager;
    // The event manager is shared and these listeners point to this object, so each pair added
    // here has its counterpart in OnDestroy.
    events.AddEventListener("BUTWITHDRAWDEPOSIT", {this, &UIManager::OnWithdrawGroup});
    events.AddEventListener("BUTSIGNIN", {this, &UIManager::OnSignInGroup});
    events.AddEventListener("PUSHITEM", {this, &UIManager::OnPushItem});

    showHand(false);
    getLockPhoneHongbao();
    btnTest->SetActive(QuitUI::IsDebug());
    CheckDays();
}

void UIManager::OnFrame() {
    curTimes += Time::UnscaledDelta();
    const int second = static_cast<int>(curTimes);
    // TimeNum starts at -1, so the first frame counts as well. A frame that jumps from second 3 to
    // second 6 calls AddTime once.
    if (std::exchange(TimeNum, second) != second) AddTime();
}

void UIManager::OnFocus(bool focused) {
    if (focused) getLockPhoneHongbao();
}

void UIManager::OnDestroy() {
    Zt::EventManager& events = Zt::EventManager::eventManager;
    events.RemoveEventListener("BUTWITHDRAWDEPOSIT", {this, &UIManager::OnWithdrawGroup});
    events.RemoveEventListener("BUTSIGNIN", {this, &UIManager::OnSignInGroup});
    events.RemoveEventListener("PUSHITEM", {this, &UIManager::OnPushItem});
}

void UIManager::Show(std::string_view name, const PopupArgs& args) {
    ButFlotage->SetActive(false);
    if (!IsCashSpent()) return Walk(name, args);
    // At the limit the call closes the time-limited envelope if it finds one, which also sets the
    // time scale back to 1.
    if (const Ref<TimeLimitPanel> open = Find<TimeLimitPanel>()) open->Hide(false);
}

void UIManager::Show(std::string_view name) {
    ButFlotage->SetActive(false);
    if (IsCashSpent()) return;
    // No popup is asked for: those that are open stay, and so does the time scale.
    if (name.empty()) return;
    if (name == WheelName) TJ::inst().ChoujiangClick();
    if (name == "WithdrawDepositPanel") TJ::inst().TixianClick();
    if (name == "SignInPanel") TJ::inst().SignClick();
    Walk(name, {});
}

void UIManager::Walk(std::string_view name, const PopupArgs& args) {
    // Each walk takes a number. If the popup's Show starts another walk, _walksBegun goes from,
    // say, 5 to 6, and the outer walk, still holding 5, stops at the check below.
    const int walk = ++_walksBegun;
    for (const Ref<UIAnimator>& panel : _UIPanel) {
        if (panel->GetNode().Name() == name) {
            panel->Show(args);
        } else if (panel->GetNode().Name() != WheelName) {
            panel->Hide(true);
        }
        // The popup has opened another in its place, which going on would close again.
        if (walk != _walksBegun) return;
    }
}

void UIManager::Hide(std::string_view name) {
    for (const Ref<UIAnimator>& panel : _UIPanel) {
        if (panel->GetNode().Name() == name) panel->Hide(false);
    }
}

Ref<UIAnimator> UIManager::getPanel(std::string_view panelName) const {
    for (const Ref<UIAnimator>& panel : _UIPanel) {
        if (panel->GetNode().Name() == panelName) return panel;
    }
    // An unknown name gives an empty reference, which isPanelShowing takes as not showing.
    return {};
}

bool UIManager::isPanelShowing(std::string_view panelName) const {
    const Ref<UIAnimator> panel = getPanel(panelName);
    return panel && panel->GetNode().IsActive();
}

void UIManager::SetButtonsShown(bool shown) {
    for (const Ref<Node>& button : _ButObj) button->SetActive(shown);
}

void UIManager::refreshButton() {
    SetButtonsShown(IsBarInUse());
}

void UIManager::showHand(bool showHandZhuanqian) {
    handZhuanqian->SetActive(showHandZhuanqian);
    handChoujiang->SetActive(!showHandZhuanqian);
}

void UIManager::onClickHuodong() {
    if (Application::IsMobile()) Qm::AndroidBridge::Instance().CallFun("OpenZhuanqian");
}

Routine UIManager::RefreshLoop() {
    // The wait is the loop's step, so the first refresh comes before any wait.
    for (;; co_await Seconds(RefreshSeconds)) {
        if (ButWithdrawDepositText) ButWithdrawDepositText->SetText(ToText(CarvellaSave::GetMoney()));
        // While no progress service is registered, the tip stays as it is.
        if (IProgressManager* progress = nullptr; TryGetService(progress)) {
            tipTixian->SetShow(GtGetCash == 1 && progress->CurrentLevel() >= HongbaoTixianTip::FirstLevel);
        }
        zhongjiangRace->SetShow(IsBarInUse());
    }
}

// The seconds count on only while online rewards are left, and are held at 0 after the last one.
// The rest brings the buttons into line until the switch is 1.
void UIManager::AddTime() {
    const bool rewardsLeft = CarvellaSave::GetInt(SaveName::ONLINENUM) < OnLine::RewardCount;
    AddTimes = rewardsLeft ? SaturatingAdd(AddTimes, 1) : 0;
    CarvellaSave::Save(SaveName::ONLINETIME, AddTimes);

    if (GtGetCash == 1) return;
    // A debug session below the limit turns the switch on by itself; in other cases GetCash
    // decides.
    if (!QuitUI::IsDebug() || IsCashSpent()) return GetCash();
    GtGetCash = 1;
    SetButtonsShown(true);
}

void UIManager::GetCash() {
    // AddTime has dealt with 1 already, so this is reached with a value above 1. The publisher is
    // not asked again, and the buttons follow the cash limit alone.
    if (GtGetCash != 0) return SetButtonsShown(!IsCashSpent());
    const int answer = AskCashSwitch();
    if (answer == 0 || IsCashSpent()) return;
    GtGetCash = answer;
    Log::Info("取到提现服务器值：{0}", answer);
    SetButtonsShown(true);
}

void UIManager::getLockPhoneHongbao() {
    // Depends on the switch, so OnStart must have asked for it before calling this.
    if (!IsBarInUse() || !Application::IsMobile()) return;
    Qm::AndroidBridge& bridge = Qm::AndroidBridge::Instance();
    if (bridge.CallFun<std::string>("getPlomariData") == "draw") Show(WheelName);
    const float yuan = bridge.CallFun<float>("getRedPacket");
    if (yuan > 0) PayOut(SaveName::LOCKPHONEMONEY, yuan, RedType::UNLOCKPHONE);
}

/// A missed day ends the withdraw screen's streak of sign-ins.
void UIManager::CheckDays() {
    // A full streak is kept, however late the player comes back.
    if (CarvellaSave::GetInt(SaveName::WITHDTAW) >= WithdrawDepositPanel::FullStreak) return;
    const DateTime today = Clock::Today();
    const std::optional<DateTime> due = StoredDate(SaveName::WITHDRAWDAY);
    if (due) Log::Info("{0} {1} {2}", today.DateText(), due->DateText(), today.DaysSince(*due));
    // The date stored is the day after the last sign-in. After a sign-in on the 5th it is the 6th:
    // on the 6th the streak stands, on the 7th it ends. Without a date it is set to 0 too.
    if (!due || today > *due) CarvellaSave::Save(SaveName::WITHDTAW, 0);
}

// The payload must hold a bool, as any_cast throws on any other type.
void UIManager::OnWithdrawGroup(const std::any& shown) {
    ShowGroup({0, 4}, std::any_cast<bool>(shown));
}

void UIManager::OnSignInGroup(const std::any& shown) {
    ShowGroup({1, 2, 3, 5, 6}, std::any_cast<bool>(shown));
}

// At the cash limit or with the switch at 0 the group is hidden, whatever was asked for. With the
// switch at 1 it follows `shown`, and with any other value it is left as it is.
void UIManager::ShowGroup(std::initializer_list<int> entries, bool shown) {
    Log::Info("提现开关：{0}", GtGetCash);
    if (IsCashSpent() || GtGetCash == 0) {
        Log::Info("关闭红包相关ui");
        shown = false;
    } else if (GtGetCash != 1) {
        return;
    }
    for (const int entry : entries) _ButObj.at(entry)->SetActive(shown);
}
