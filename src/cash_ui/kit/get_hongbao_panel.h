#pragma once

#include <vector>

#include "cash_ui/kit/ui_base.h"

class Button;
class Image;
class Label;

namespace QMTOOL {

/// Somebody who has grabbed a share of an envelope.
class FriendItem : public Component {
public:
    Ref<Image> frienIcon;
    Ref<Label> frienName;
    Ref<Label> frienTime;
    Ref<Label> frienMoney;

    /// Row 0 is the player. Rows 1 to 3 are the member with this id, who seems to get more than the player.
    void SetData(int row, double amount, int id);
};

/// The opened envelope. Opened with its group and sender; showing it credits the amount.
class GetHongBaoPanel : public UIBase {
public:
    /// Shows its own picture when the envelope has no sender.
    Ref<Image> icon;
    Ref<Label> getMame;
    Ref<Label> gongXiText;
    Ref<Label> money;
    Ref<Label> allMoney;
    Ref<Button> butGetMoney;
    Ref<Button> butClose;
    Ref<Button> butHide;
    /// The player's row and three more.
    std::vector<Ref<FriendItem>> friendItem;

    void Show(Listener<> action, const PanelData& data) override;
    void Hide() override;

private:
    void OnStart() override;

    void ShowSender(const WCNameConfig& sender);
    void FillRows(int others, double amount);
    Routine Guide();
    void OnGuideClosed();
    void OnHidePressed();

    GROUP group = GROUP::WORLD;
};

}  // namespace QMTOOL
