#include "cash_ui/guide/guide_ui.h"

#include "cash_ui/guide/guide_manager.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"

namespace QMTOOL {

void GuidePanel::OnEnable() {
    btnClose->onClick.Set({this, &GuidePanel::HideGuide});
}

bool GuidePanel::CloseIfOpen() {
    if (!GetNode().IsActive()) return false;
    HideGuide();
    return true;
}

void GuidePanel::HideGuide() {
    GetNode().SetActive(false);
    std::exchange(onHideGuide, nullptr)();
    Guider::GuideManager::inst().HideGuide();
}

void GuideUI::ShowGuide(GuidePanel& panel, Ref<UiRect> guideArea, Listener<> onHideGuide) {
    Guider::GuideManager& manager = Guider::GuideManager::inst();
    HideGuide();
    manager.HideGuide();

    Log::Error("打开引导");
    panel.GetNode().SetActive(true);
    panel.onHideGuide = std::move(onHideGuide);
    manager.SetGuide({guideArea ? guideArea : panel.area}).SetGuideContent({panel.guide}).ShowGuide(true);
    panel.guide->GetNode().SetLocalScale(1);
}

void GuideUI::HideGuide() {
    for (const Ref<GuidePanel>& panel : {cityHome, cityChat, getHongBao, getHongBaoHome, getTiXian}) {
        panel->GetNode().SetActive(false);
    }
}

}  // namespace QMTOOL
