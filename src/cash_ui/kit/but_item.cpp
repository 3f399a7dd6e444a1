/*
 * Drives one entry of the home page, from its unread badge to what a press opens. The three feed
 * signals all lead to the same recount, so the badge carries the sum over the conversations rather
 * than this entry's own share. A press first records the entry's group in shared state and then
 * branches: conversations open a panel, while tabs switch pages in place. The city row can reach
 * its chat by a plain press or by the guide's closing action, and both end in the same helper.
 */
#include "cash_ui/kit/but_item.h"

#include <algorithm>

#include "cash_ui/guide/guide_steps.h"
#include "cash_ui/guide/guide_ui.h"
#include "cash_ui/kit/chat_panel.h"
#include "cash_ui/kit/event_action.h"
#include "cash_ui/kit/main_panel.h"
#include "cash_ui/kit/me_info_panel.h"
#include "cash_ui/kit/news_panel.h"
#include "cash_ui/kit/system_panel.h"
#include "cash_ui/kit/ui_manager.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/adverts/yuans_ht_panel.h"
#include "services/analytics/hongbao_qun_tj.h"
#include "services/chat/hongbao_config_data.h"
#include "services/stores/amounts.h"

namespace QMTOOL {
namespace {

constexpr int LargestBadge = 999;

// Completing the step here rather than in the guide's callback means that a press made before the
// guide appears counts too.
void OpenCityGroup() {
    MarkDone(GUIDETYPE::CITYHOME);
    UIManager::Inst->Show<ChatPanel>({}, {GROUP::CITY, HongBaoConfigData::GetCityName()});
}

template <class Page>
void SetPageShown(bool shown) {
    if (shown) {
        UIManager::Inst->Show<Page>();
    } else {
        UIManager::Inst->Hide<Page>();
    }
}

}  // namespace

void ButItem::OnStart() {
    EventAction::worldUpdateData.Add({this, &ButItem::SetNewHint});
    EventAction::cityUpdateData.Add({this, &ButItem::SetNewHint});
    EventAction::systemUpdateData.Add({this, &ButItem::SetNewHint});
    GetNode().Get<Button>()->onClick.Set({this, &ButItem::SetButton});
    // The signals only report later changes, so the first count is taken by hand.
    SetNewHint();
}

void ButItem::SetNewHint() {
    if (!newsHint) return;
    const int total = SaturatingAdd(HongBaoConfigData::systemNumber(),
                                    HongBaoConfigData::cityNumber() + HongBaoConfigData::worldNumber());
    // The badge goes away as a whole at 0. A total of 1500 is shown as 999.
    newsHint->GetNode().Parent()->SetActive(total != 0);
    newsHint->SetText(ToText(std::min(total, LargestBadge)));
}

void ButItem::SetButton() {
    // Set before anything opens, because other panels read MainGroupType to tell where the player
    // came from.
    MainPanel::GetUIType = HongBaoConfigData::MainGroupType = itemType;
    Log::Info(NameOf(itemType));
    switch (itemType) {
        case GROUP::WORLD:
            UIManager::Inst->Show<ChatPanel>({}, {GROUP::WORLD, "世界群"});
            HongBaoQunTJ::self_dov_enter_click_home("主界面_世界群");
            break;
        case GROUP::CITY:
            HongBaoQunTJ::self_dov_enter_click_home("主界面_同城群");
            // True means that OnGuideClosed has already opened the chat, so opening it here would
            // do so twice.
            if (!GuideUI::inst->cityHome->CloseIfOpen()) OpenCityGroup();
            break;
        case GROUP::SYSTEM:
            HongBaoQunTJ::self_dov_enter_click_home("主界面_系统消息");
            UIManager::Inst->Show<SystemPanel>({}, {GROUP::SYSTEM, "系统消息"});
            break;
        case GROUP::NEW:
        case GROUP::LEVEL:
        case GROUP::ME: ChooseTab(); break;
        case GROUP::NEWPERSON: break;
    }
}

void ButItem::ChooseTab() {
    MainPanel::EventButItem(itemType);
    YuansHTPanel::SetHT(itemType == GROUP::LEVEL);
    // Both pages are set on each choice: picking one hides the other, and LEVEL hides both.
    SetPageShown<NewsPanel>(itemType == GROUP::NEW);
    SetPageShown<MeInfoPanel>(itemType == GROUP::ME);
    if (itemType == GROUP::LEVEL) GetNode().Find("Finger")->SetActive(false);
}

void ButItem::SetGuide() {
    HongBaoQunTJ::setGuide("fst_play1_show");
    GuideUI::inst->ShowGuide(*GuideUI::inst->cityHome, UiRect::Of(GetNode()),
                             {this, &ButItem::OnGuideClosed});
}

void ButItem::OnGuideClosed() {
    Log::Info("加载成功");
    HongBaoQunTJ::setGuide("fst_play1_click");
    OpenCityGroup();
}

}  // namespace QMTOOL
