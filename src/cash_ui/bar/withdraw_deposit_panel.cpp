/*
 * Runs the withdrawal screen: tabs with conditions to meet, two sign-ins behind adverts, and the
 * request that pays out. TiXianType is the panel's copy of the tiers received, and ToggleIndex is
 * the tab that UpdateData redraws every half second. A withdrawal starts in ButImmediatelyClick,
 * passes through a login if no account is stored, is sent by gotoTixian and ends in SucceedAction.
 * The paid mark written there, kept in GameData by tier type, closes that tier and lets the next
 * one be taken.
 */
#include "cash_ui/bar/withdraw_deposit_panel.h"

#include "cash_ui/bar/earning.h"
#include "cash_ui/bar/hint_panel.h"
#include "cash_ui/bar/hongbao_top_amount.h"
#include "cash_ui/bar/ui_manager.h"
#include "engine/core/timer.h"
#include "engine/platform/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "services/adverts/yuans_ht_panel.h"
#include "services/analytics/tj.h"
#include "services/reward/hongbao_msg.h"
#include "services/reward/hongbao_sender.h"
#include "services/sdk/core_manager.h"
#include "services/sdk/social_manager.h"
#include "services/secrets.h"
#include "services/stores/game_data.h"
#include "services/stores/progress_keys.h"

namespace {

constexpr float RefreshSeconds = 0.5f;
/// The balance from which the seven-day tab shows its streak.
constexpr float SevenDayYuan = 100;
constexpr char NotEligible[] = "未满足条件";
constexpr char SignInsDone[] = "签到完成";

// The mark comes from two places: a payment that succeeded, and a received tier that says it is
// complete.
bool IsPaid(const Grellow::TixianConfigActivity& tier) {
    return GameData::GetInt(PaidTierKey(tier.type)) > 0;
}

int Streak() {
    return CarvellaSave::GetInt(SaveName::WITHDTAW);
}

LOGINTYPE LoginType() {
    return Grellow::HongbaoSender::PayPlatform != 0 ? LOGINTYPE::ALIPAY : LOGINTYPE::WECHATPAY;
}

std::optional<WechatUserInfo> StoredAccount() {
    return WechatUserInfo::FromJson(CarvellaSave::GetString(SaveName::USERINFO));
}

void OpenFeedback() {
    Log::Info("投诉建议");
    Qm::CoreManager::Instance().OpenFeedback();
}

void OpenHelp() {
    Log::Info("提现说明");
    Qm::CoreManager::Instance().OpenWithdrawalHelp();
}

void ReportWithdrawal(int type) {
    TJ::inst().SelfCashUserAnalysis();
    if (type == 1 || type == 2) return TJ::inst().SelfSignin03s(type);
    TJ::inst().SelfSignin05s(1);
}

}  // namespace

// Drops the arguments, so that the text "time" cannot keep the game running behind this screen.
void WithdrawDepositPanel::Show(const PopupArgs& /*args*/) {
    UIAnimator::Show({});
}

void WithdrawDepositPanel::Hide(bool state) {
    YuansHTPanel::SetYuans(false);
    UIAnimator::Hide(state);
}

void WithdrawDepositPanel::UserAgreementBut() {
    Log::Info("用户");
    Qm::CoreManager::Instance().OpenUserAgreementNoCompany();
}

void WithdrawDepositPanel::OnEnable() {
    GameData::SetString("TITHDRAWDEPOSITPANEL", "1");
    TJ::inst().WithdrawDepositClick();
    _Money->SetText(YuanText(CarvellaSave::GetMoney()));
    // Without tiers the screen opens on the seven-day tab, which is drawn from the store alone.
    Select(HongBaoMsg::tixianConfigs.empty() ? SevenDayTab : 0);
    topAmount->onClickBack = {this, &WithdrawDepositPanel::onClickTopBack};
    topAmount->SetShowHand(false);
    UpdateDay();
    // Asks for the tiers afresh at each opening. When they arrive, UpdateTixianHistory goes to the
    // first tab.
    if (UIManager::GtGetCash > 0) RequestTiers(1);
}

void WithdrawDepositPanel::OnStart() {
    _Name->SetText(Qm::CoreManager::Instance().GetLsn());
    for (int tab = 0; tab < TabCount; ++tab) {
        // The tab is captured by value, as the loop variable is gone by the time a toggle fires.
        Toogle[tab]->onValueChanged.Add({this, [this, tab](bool on) { SetToggle(tab, on); }});
    }
    _ButWithdraw->onClick.Add({this, &WithdrawDepositPanel::ButWithdrawClick});
    _ButComplain->onClick.Add({this, &OpenFeedback});
    _ButExplain->onClick.Add({this, &OpenHelp});
    _ButImmediately->onClick.Add({this, &WithdrawDepositPanel::ButImmediatelyClick});
    ButSignin->onClick.Add({this, &WithdrawDepositPanel::ButSigninClick});
    RedSignIn->onClick.Add({this, &WithdrawDepositPanel::RedSignInClick});
    Repeat(0, RefreshSeconds, {this, &WithdrawDepositPanel::UpdateData});
}

// The tabs and the history

void WithdrawDepositPanel::Select(int tab) {
    Toogle[tab]->SetOn(true);
    // Called directly as well, since a toggle that is already on may report no change. A second
    // run only draws the same tab again.
    SetToggle(tab, true);
}

void WithdrawDepositPanel::SetToggle(int chosen, bool value) {
    // A toggle that goes off needs no work, because the one that goes on redraws everything.
    if (!value) return;
    ToggleIndex = chosen;
    Log::Info("{0}SetToggle:{1}", value, chosen);
    for (int tab = 0; tab < TabCount; ++tab) _GameScroll[tab].SetItemActive(tab == chosen);
    ScrollView->SetActive(true);
    UpdateData();
    Log::Info("选中{0}个", chosen);
}

void WithdrawDepositPanel::UpdateData() {
    const RedItem& tasks = _GameScroll[ToggleIndex];
    // Set before the cases part, so it holds for every tab, with or without a tier.
    tasks.SetSignBut(true);
    if (ToggleIndex == SevenDayTab) return ShowSevenDayTasks();
    const Tier* tier = TierOf(ToggleIndex);
    // Until its tier has been received, a tab keeps what it shows.
    if (!tier) return;
    tasks.ShowProgress();
    ScrollView->SetActive(!IsPaid(*tier));
    // SetToggle switches the chosen tab's item on before it calls this, so a paid tier has to
    // switch it off again.
    if (IsPaid(*tier)) tasks.SetItemActive(false);
}

void WithdrawDepositPanel::ShowSevenDayTasks() {
    const RedItem& tasks = _GameScroll[SevenDayTab];
    const bool richEnough = CarvellaSave::GetMoney() >= SevenDayYuan;
    const bool streakDone = Streak() >= FullStreak;
    // The count is capped, so a streak beyond FullStreak is not shown as more than that.
    tasks.GetItemText(0)->SetText(Format("连续签到7天 {0}/7", std::min(Streak(), FullStreak)));
    tasks.GetItemText(0)->GetNode().SetActive(richEnough);
    tasks.GetItemText(1)->GetNode().SetActive(streakDone);
    // The list is hidden only when neither of its two lines is shown.
    ScrollView->SetActive(richEnough || streakDone);
}

// Gives null for the seven-day tab and for a tab that has no tier yet. The pointer leads into
// TiXianType, so it must not be kept across UpdateTixianHistory, which replaces the contents.
const WithdrawDepositPanel::Tier* WithdrawDepositPanel::TierOf(int tab) const {
    return tab != SevenDayTab && tab < std::ssize(TiXianType) ? &TiXianType[tab] : nullptr;
}

void WithdrawDepositPanel::RequestTiers(int state) {
    const auto takeOver = [this](bool received) {
        // A failed request leaves the tiers, the captions and the chosen tab as they were.
        if (!received) return;
        UpdateTixianHistory();
        Log::Info("提现界面获取配置信息成功");
    };
    HongBaoMsg::SendTixianConfigRequest({this, takeOver}, state);
}

void WithdrawDepositPanel::UpdateTixianHistory() {
    TiXianType = HongBaoMsg::tixianConfigs;
    Log::Info("UpdateTixianHistory:{0}", TiXianType.size());
    // Stops at the shorter of the two: surplus tiers get no tab, and tabs without a tier are left
    // alone.
    for (int tab = 0; tab < TabCount && tab < std::ssize(TiXianType); ++tab) {
        const Tier& tier = TiXianType[tab];
        Node& toggle = Toogle[tab]->GetNode();
        toggle.SetActive(true);
        // The mark is set here but not taken back, so a tier just paid stays closed even if the
        // list received does not yet call it complete.
        if (tier.isComplete) GameData::SetInt(PaidTierKey(tier.type), 1);
        Log::Info("{0}", tier.amount);
        if (tab != SevenDayTab) toggle.Child(1).Get<Label>()->SetText(YuanText(tier.amount));
    }
    if (!TiXianType.empty()) Select(0);
    for (const Ref<TiXianHistoryItem>& row : _TiXianHistoryItem) row->SetData();
}

void WithdrawDepositPanel::ButWithdrawClick() {
    if (HongBaoMsg::tixianRecords.empty()) return Toast("暂无提现记录");
    // The records may stem from an earlier scene, whose rows are gone.
    for (const Ref<TiXianHistoryItem>& row : _TiXianHistoryItem) row->SetData();
    TixianHistoryPanel->SetActive(true);
}

void WithdrawDepositPanel::onClickTopBack() {
    TJ::inst().TixianTopBack();
    UIManager::inst()->Hide(GetNode().Name());
}

// The two sign-ins

void WithdrawDepositPanel::UpdateDay() {
    const std::optional<DateTime> due = StoredDate(SaveName::WITHDRAWDAY);
    // Open if there has been no sign-in yet, or if the stored date has passed and the streak is
    // not full. A sign-in on the 5th stores the 6th, so the button stays shut for the rest of the
    // 5th.
    DayState = !due || (Clock::Now() > *due && Streak() < FullStreak);
    ShowAvailable(*ButSignin, DayState);
    ShowAvailable(*RedSignIn, CarvellaSave::GetInt(SaveName::REDSIGNIN) <= 0);
}

void WithdrawDepositPanel::ButSigninClick() {
    if (!DayState) return Toast(Streak() < FullStreak ? "明天才能签到哦" : SignInsDone);
    Log::Info("点击签到按钮");
    WatchAdvert("sign_tkvo", this, [this] {
        TJ::inst().WithdrawDepositSignin();
        CarvellaSave::Add(SaveName::WITHDTAW, 1);
        CarvellaSave::Save(SaveName::WITHDRAWDAY, Tomorrow().DateText());
        // The count and the date must be stored first, as UpdateDay works out DayState from them.
        // SetToggle then redraws the tab with the new streak.
        UpdateDay();
        SetToggle(ToggleIndex, true);
    });
}

void WithdrawDepositPanel::RedSignInClick() {
    Log::Info("点击红包签到");
    // One sign-in is enough: the first makes the stored value 1, and from then on a press ends
    // here.
    if (CarvellaSave::GetInt(SaveName::REDSIGNIN) != 0) return Toast(SignInsDone);
    WatchAdvert("sign_tkvo", this, [this] {
        CarvellaSave::Add(SaveName::REDSIGNIN, 1);
        UpdateDay();
    });
}

// The withdrawal

void WithdrawDepositPanel::ButImmediatelyClick() {
    Log::Info("ToggleIndex:{0}", ToggleIndex);
    const Tier* tier = TierOf(ToggleIndex);
    // A press on the seven-day tab ends here too, as that tab has no tier.
    if (!tier) return Toast(NotEligible);
    if (IsPaid(*tier)) return Toast("已发放");
    if (!_GameScroll[ToggleIndex].GetSucceed()) return Toast(NotEligible);
    Log::Info("条件满足");
    // Tiers are taken in order: for tab 2, tabs 0 and 1 must be paid. For tab 0 the range is
    // empty, and all_of is true.
    if (!std::all_of(TiXianType.begin(), TiXianType.begin() + ToggleIndex, IsPaid)) {
        return Toast("请先领取上一个档位");
    }
    Log::Info("当前下标：{0}", PaidTierKey(tier->type));
    Log::Info("提现完成度：{0}", GameData::GetInt(PaidTierKey(tier->type)));
    Log::Info("可以直接提现了");

    // Kept apart from ToggleIndex, because the player may change tabs while the login is under
    // way.
    _withdrawnTab = ToggleIndex;
    if (StoredAccount()) {
        Log::Info("直接提现");
        return gotoTixian();
    }
    Log::Info("请求登录:{0}", static_cast<int>(LoginType()));
    Qm::SocialManager::Instance().Login(LoginType(), {this, &WithdrawDepositPanel::onWechatLogined});
}

void WithdrawDepositPanel::onWechatLogined(bool accepted) {
    // A refused login takes the same way as missing user data, so both end in the same message.
    if (!accepted) return onWechatUserInfoGot(false, {});
    Log::Info("请求登录成功，获取用户数据{0}", static_cast<int>(LoginType()));
    Qm::SocialManager::Instance().GetUserInfo(LoginType(),
                                              {this, &WithdrawDepositPanel::onWechatUserInfoGot});
}

void WithdrawDepositPanel::onWechatUserInfoGot(bool got, const Qm::SocialUserInfo& info) {
    Log::Info("{0}用户信息获取成功{1}", got, info.openid);
    if (!got)
        return Toast(Format("{0}登录后才可以提现哦", LoginType() == LOGINTYPE::ALIPAY ? "支付宝" : "微信"));
    Log::Info("获取用户数据成功");
    const WechatUserInfo account{.openid = info.openid, .accesstoken = info.accesstoken};
    // Stored before the withdrawal, which reads the account back from there. Later withdrawals
    // find it and skip the login.
    CarvellaSave::Save(SaveName::USERINFO, account.ToJson());
    gotoTixian();
}

void WithdrawDepositPanel::gotoTixian() {
    // The stored text contains the access token, so it is masked before it is logged.
    Log::Info("userinfo : {0}", MaskSecrets(CarvellaSave::GetString(SaveName::USERINFO)));
    Log::Info("con:{0}", HongBaoMsg::tixianConfigs.size());
    const Tier* tixian = TierOf(_withdrawnTab);
    // Without the tier there is nothing to send. The tiers are requested and this attempt ends, so
    // the player has to press again.
    if (!tixian) {
        Log::Info("先请求服务器配置");
        return RequestTiers(0);
    }
    Log::Info("<<<<<:{0} <<<<<:{1} <<<<<:{2} <<<<<:{3}", tixian->isComplete, tixian->desc, tixian->type,
              tixian->amount);
    // Captures the type by value and not the tier's pointer, since the tiers may be replaced
    // before the answer comes.
    const auto answer = [page = Ref(this), type = tixian->type](bool isSucc, const std::string& msg) {
        SucceedAction(page, type, isSucc, msg);
    };
    // Owned by the process and not by the panel, so that a payment is still booked if the panel is
    // gone when the answer comes.
    HongBaoMsg::SendTixianToServer(StoredAccount(), *tixian, {Owner::Process(), answer});
}

// Books the payment without needing the panel: `page` may be empty by now, and only the redraw
// uses it. A failure changes nothing and shows the message, if there is one.
void WithdrawDepositPanel::SucceedAction(Ref<WithdrawDepositPanel> page, int type, bool isSucc,
                                         const std::string& msg) {
    // Copies the message, as `announce` runs a second later, when the reference may no longer be
    // valid.
    const auto tell = [msg] {
        if (!msg.empty()) Toast(msg);
    };
    if (!isSucc) return tell();

    // Booked at once, so that neither a second press nor quitting can come between the payment and its mark.
    GameData::SetInt(PaidTierKey(type), 1);
    CarvellaSave::Save(SaveName::VIDEOTRUE, 0);
    const auto announce = [page, type, tell] {
        if (page) page->UpdateTixianHistory();
        ReportWithdrawal(type);
        tell();
    };
    // Unscaled, because an open popup sets the time scale to 0 and a scaled second would not pass.
    After(1, {Owner::Process(), announce}, TimeBase::Unscaled);
}
