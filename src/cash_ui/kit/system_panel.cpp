/*
 * Lists the player's withdrawals, one row for each record in HongBaoMsg. Show builds the rows anew
 * from a template and hides the bottom bar; Hide destroys them and brings the bar back. Closing by
 * the button also clears the unread count and tells the messages tab. The rows share one app icon,
 * which is downloaded while none is stored.
 */
#include "cash_ui/kit/system_panel.h"

#include "cash_ui/kit/event_action.h"
#include "cash_ui/kit/main_panel.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/analytics/hongbao_qun_tj.h"
#include "services/chat/hongbao_config_data.h"
#include "services/identity/hongbao_api.h"
#include "services/reward/hongbao_msg.h"
#include "services/sdk/core_manager.h"

namespace QMTOOL {

void TiXianItem::SetItem(const std::string& amount) {
    if (!HongBaoConfigData::getAppIcon) {
        HongBaoAPI::Instance()->DownloadUrl(std::string(HongBaoAPI::AppIconUrl),
                                            {this, &TiXianItem::OnIconLoaded});
    }
    // May still be empty while the download runs; OnIconLoaded then fills in the picture.
    appIcon->overrideSprite = HongBaoConfigData::getAppIcon;
    appName->SetText(Qm::CoreManager::Instance().GetAppName());
    appMoney->SetText("￥" + amount);
}

void TiXianItem::OnIconLoaded(const Sprite& icon) {
    // Stores the icon for rows created later, then gives it to this one.
    appIcon->overrideSprite = HongBaoConfigData::getAppIcon = icon;
}

void SystemPanel::OnStart() {
    ButClose->onClick.Set({this, &SystemPanel::OnClosePressed});
}

void SystemPanel::Show(Listener<> action, const PanelData& data) {
    UIBase::Show(action, data);
    title->SetText(data.title);
    MainPanel::EventButDown(false);
    // Show may come again without a Hide between. Without this, three records shown twice would
    // make six rows.
    ClearRows();
    for (const Grellow::TixianHistory& record : HongBaoMsg::tixianRecords) {
        Node& row = Instantiate(Templates::Named(TiXianItem::TemplateName), {.parent = itemTran});
        // The list keeps a reference to the row's component, through which ClearRows later finds
        // the node to destroy.
        tiXianList.emplace_back(row.Get<TiXianItem>())->SetItem(record.amount);
    }
}

void SystemPanel::Hide() {
    UIBase::Hide();
    HongBaoQunTJ::self_dov_enter_click_home("系统消息_返回主界面");
    MainPanel::EventButDown(true);
    ClearRows();
}

void SystemPanel::OnClosePressed() {
    Hide();
    // Zeroed before the signal, because NewsPanel reads the count again when it hears it; the
    // other way round, the badge would keep the old number.
    HongBaoConfigData::SetSystemNumber(0);
    EventAction::systemUpdateData();
}

void SystemPanel::ClearRows() {
    // Clearing the list only drops the references, so the nodes are destroyed first, while they
    // can still be reached.
    for (const Ref<TiXianItem>& row : tiXianList) row->GetNode().Destroy();
    tiXianList.clear();
}

}  // namespace QMTOOL
