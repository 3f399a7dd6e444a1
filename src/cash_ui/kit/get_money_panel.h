#pragma once

#include <vector>

#include "cash_ui/kit/ui_base.h"
#include "services/reward/tixian_records.h"

class Button;
class Label;
class Toggle;

namespace QMTOOL {

/// An amount to choose on the withdraw screen. Its node is named after its number.
class MoneyItem : public Component {
public:
    Ref<Toggle> toggle;
    Ref<Label> moneyTitle;
    Ref<Label> condition;

    void SetMoneyTitle(float amount, int number, const std::string& conditionText);
    /// Greys the row as paid.
    void SetToggle();

private:
    void OnStart() override;
    void OnToggled(bool on);

    int _number = 0;
};

/// The withdraw screen: the server's tiers, then three fixed amounts that can never be withdrawn.
class GetMoneyPanel : public UIBase {
public:
    /// The row with this number has been chosen.
    static inline Signal<int> CallBackItem;

    Ref<Button> butNeed;
    Ref<Button> butClose;
    Ref<Button> butWeChat;
    Ref<Label> allMoney;
    Ref<Label> id;
    /// Celebrates a withdrawal until the next touch.
    Ref<Node> GuidePanel;
    /// The parent of the rows. Amounts for which it has no row are left out.
    Ref<Node> itemTransform;

    void Show(Listener<> action, const PanelData& data) override;
    void Hide() override;

private:
    void OnStart() override;
    void OnFrame() override;

    Routine AwaitTiers();
    void UpdateItemData();
    void SetMoneyItem();
    Routine Guide();
    void OnGuideClosed();
    void OnWithdrawPressed();
    void SendTiXian();
    void SucceedAction(bool success, const std::string& message);
    Routine AwaitWithdrawal();

    std::vector<Grellow::TixianConfigActivity> tiXianConfig;
    /// The rows on show.
    std::vector<Ref<MoneyItem>> moneyItemList;
    int itemIndex = 0;
    RoutineHandle _tiersWaiter;
    RoutineHandle _withdrawalWaiter;

    // What the replies leave for the waiters.
    bool sendConfig = false;
    bool sendTiXian = false;
    bool isSucc = false;
    std::string Msg;
};

}  // namespace QMTOOL
