#pragma once

#include <any>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "cash_ui/bar/popup_args.h"
#include "engine/scene/component.h"

class HongbaoTixianTip;
class Label;
class UIAnimator;
class ZhongjiangRaceShow;

/// The home of the cash bar: its buttons, its popups and the clock of seconds online. It lives with its
/// scene. The kit's root is another class, `QMTOOL::UIManager`.
class UIManager : public Component {
public:
    /// Each popup but the wheel that follows the one being opened resumes the game as it is told to close, so
    /// only the last of them, and a wheel after it, leave the game paused.
    std::vector<Ref<UIAnimator>> _UIPanel;
    /// Optional: the balance.
    Ref<Label> ButWithdrawDepositText;
    /// At least seven. Entries 0 and 4 are the withdraw group, 1, 2, 3, 5 and 6 the sign-in group.
    std::vector<Ref<Node>> _ButObj;
    Ref<Node> ButFlotage;
    Ref<HongbaoTixianTip> tipTixian;
    Ref<ZhongjiangRaceShow> zhongjiangRace;
    Ref<Node> handChoujiang;
    Ref<Node> handZhuanqian;
    /// Shown to developers only.
    Ref<Node> btnTest;

    /// The publisher's cash switch: 1 is on. It stays 0 until a positive value is read, and never goes back.
    static inline int GtGetCash = 0;
    /// Seconds online, as stored under `ONLINETIME`.
    static inline int AddTimes = 0;
    static void SetAddTimes() { AddTimes = 0; }

    /// The scene's; empty in a scene without a cash bar.
    static Ref<UIManager> inst();

    /// Opens the popup whose node has this name and closes all others but the wheel. At the cash limit
    /// nothing opens.
    void Show(std::string_view name, const PopupArgs& args);
    /// For the bar's buttons: also reports the press. An empty name changes nothing but the floating button.
    void Show(std::string_view name);
    void Hide(std::string_view name);
    Ref<UIAnimator> getPanel(std::string_view panelName) const;
    bool isPanelShowing(std::string_view panelName) const;

    void SetButtonsShown(bool shown);
    /// Shows the buttons if the cash bar is on and below the limit, and hides them otherwise.
    void refreshButton();
    void showHand(bool showHandZhuanqian);
    /// Opens the publisher's page of further ways to earn.
    void onClickHuodong();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnFocus(bool focused) override;
    void OnDestroy() override;

    void Walk(std::string_view name, const PopupArgs& args);
    Routine RefreshLoop();
    void AddTime();
    void GetCash();
    void getLockPhoneHongbao();
    static void CheckDays();

    void OnWithdrawGroup(const std::any& shown);
    void OnSignInGroup(const std::any& shown);
    void OnPushItem(const std::any& /*payload*/) {}
    void ShowGroup(std::initializer_list<int> entries, bool shown);

    /// Unscaled seconds since the start, and the last whole one that was counted.
    double curTimes = 0;
    int TimeNum = -1;
    int _walksBegun = 0;
};
