#include "cash_ui/guide/guide_manager.h"

namespace Guider {

GuideManager& GuideManager::inst() {
    static GuideManager _inst;
    return _inst;
}

GuideManager& GuideManager::SetGuide(const Rects& rects) {
    targets.insert(targets.end(), rects.begin(), rects.end());
    return *this;
}

GuideManager& GuideManager::AppendGuide(const Rects& rects) {
    appendTargets.insert(appendTargets.end(), rects.begin(), rects.end());
    return *this;
}

GuideManager& GuideManager::SetGuideContent(const Rects& contents) {
    for (const Ref<UiRect>& content : contents) {
        if (content) guideContents.emplace_back(*content);
    }
    return *this;
}

GuideManager& GuideManager::ShowGuide(bool autoRefresh) {
    if (!isShowing()) guide = Node::Create("GuideMask").Add<GuideMask>();
    guide->ShowGuide(targets, guideContents, appendTargets, autoRefresh);
    if (!isShowing()) HideGuide();
    return *this;
}

void GuideManager::HideGuide() {
    if (isShowing()) guide->HideGuide();
    guide = nullptr;
    guideContents.clear();
    appendTargets.clear();
    targets.clear();
}

bool GuideManager::isShowing() const {
    return guide && !guide->IsDoomed();
}

bool GuideManager::isAutoRefresh() const {
    return isShowing() && guide->isAutoRefresh;
}

void GuideManager::SetAutoRefresh(bool autoRefresh) {
    if (isShowing()) guide->isAutoRefresh = autoRefresh;
}

}  // namespace Guider
