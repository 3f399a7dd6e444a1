#pragma once

#include <array>
#include <string>
#include <vector>

#include "cash_ui/bar/ui_animator.h"
#include "cash_ui/bar/withdraw_rows.h"
#include "services/reward/tixian_records.h"

class HongbaoTopAmount;

namespace Qm {
struct SocialUserInfo;
}

/// The withdraw page: three tabs for the server's tiers, and one for a seven-day sign-in that never pays. A
/// withdrawal does not lower the balance.
class WithdrawDepositPanel : public UIAnimator {
public:
    static constexpr int TabCount = 4;
    static constexpr int SevenDayTab = 3;
    static constexpr int FullStreak = 7;

    Ref<HongbaoTopAmount> topAmount;
    Ref<Label> _Money;
    /// The account.
    Ref<Label> _Name;
    /// Opens the history.
    Ref<Button> _ButWithdraw;
    Ref<Button> _ButComplain;
    Ref<Button> _ButExplain;
    /// Withdraws the selected tier.
    Ref<Button> _ButImmediately;
    std::array<RedItem, TabCount> _GameScroll;
    /// The area of the task rows.
    Ref<Node> ScrollView;
    /// The daily sign-in, and the one that can be done once in all.
    Ref<Button> ButSignin;
    Ref<Button> RedSignIn;
    Ref<Node> TixianHistoryPanel;
    /// A tier's tab stays inactive until the server names it; its second child is the amount's text.
    std::array<Ref<Toggle>, TabCount> Toogle;
    std::vector<Ref<TiXianHistoryItem>> _TiXianHistoryItem;

    // Not read.
    Ref<Node> TiXian;
    Ref<Node> TixianMoney;
    Ref<Node> TixianHistory;

    void Show(const PopupArgs& args) override;
    void Hide(bool state) override;

    /// Takes over the tiers and records last received, as many as there are tabs and rows for.
    void UpdateTixianHistory();
    void UserAgreementBut();
    /// The first tier's condition is met.
    bool GetTiXianSucceed() const { return _GameScroll[0].GetSucceed(); }

private:
    using Tier = Grellow::TixianConfigActivity;

    void OnEnable() override;
    void OnStart() override;

    void Select(int tab);
    void SetToggle(int chosen, bool value);
    void UpdateData();
    void ShowSevenDayTasks();
    /// Null for the seven-day tab, and until the server has named the tier.
    const Tier* TierOf(int tab) const;
    void RequestTiers(int state);
    void ButWithdrawClick();
    void onClickTopBack();

    void UpdateDay();
    void ButSigninClick();
    void RedSignInClick();

    void ButImmediatelyClick();
    void onWechatLogined(bool accepted);
    void onWechatUserInfoGot(bool got, const Qm::SocialUserInfo& info);
    void gotoTixian();
    /// Static, because a payment is booked even when the page has gone meanwhile.
    static void SucceedAction(Ref<WithdrawDepositPanel> page, int type, bool isSucc, const std::string& msg);

    int ToggleIndex = 0;
    /// The tab whose conditions were checked; another may be selected by the time the login returns.
    int _withdrawnTab = 0;
    /// Today's sign-in is still open.
    bool DayState = false;
    std::vector<Tier> TiXianType;
};
