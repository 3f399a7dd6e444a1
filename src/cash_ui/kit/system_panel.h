#pragma once

#include <vector>

#include "cash_ui/kit/ui_base.h"

class Button;
class Image;
class Label;

namespace QMTOOL {

/// The notice of one withdrawal.
class TiXianItem : public Component {
public:
    static constexpr char TemplateName[] = "Item/TiXianItem";

    Ref<Image> appIcon;
    Ref<Label> appName;
    Ref<Label> appMoney;

    void SetItem(const std::string& amount);

private:
    void OnIconLoaded(const Sprite& icon);
};

/// The system messages, which list the player's withdrawals. Opened with its title.
class SystemPanel : public UIBase {
public:
    Ref<Button> ButClose;
    Ref<Label> title;
    /// The parent of the rows.
    Ref<Node> itemTran;

    void Show(Listener<> action, const PanelData& data) override;
    void Hide() override;

private:
    void OnStart() override;

    void OnClosePressed();
    void ClearRows();

    std::vector<Ref<TiXianItem>> tiXianList;
};

}  // namespace QMTOOL
