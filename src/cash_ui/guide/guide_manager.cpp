#include "cash_ui/guide/guide_manager.h"

namespace Guider {

GuideManager& GuideManager::inst() {
    static GuideManager manager;
    return manager;
}

GuideManager& GuideManager::SetGuide(const Rects& targets) {
    _targets.insert(_targets.end(), targets.begin(), targets.end());
    return *this;
}

GuideManager& GuideManager::AppendGuide(const Rects& targets) {
    _appendTargets.insert(_appendTargets.end(), targets.begin(), targets.end());
    return *this;
}

GuideManager& GuideManager::SetGuideContent(const Rects& contents) {
    for (const Ref<UiRect>& content : contents) {
        if (content) _guideContents.emplace_back(*content);
    }
    return *this;
}

GuideManager& GuideManager::ShowGuide(bool autoRefresh) {
    if (!isShowing()) _guide = Node::Create("GuideMask").Add<GuideMask>();
    _guide->ShowGuide(_targets, _guideContents, _appendTargets, autoRefresh);
    if (!isShowing()) HideGuide();
    return *this;
}

void GuideManager::HideGuide() {
    if (isShowing()) _guide->HideGuide();
    _guide = nullptr;
    _guideContents.clear();
    _appendTargets.clear();
    _targets.clear();
}

bool GuideManager::isShowing() const {
    return _guide && !_guide->IsDoomed();
}

bool GuideManager::isAutoRefresh() const {
    return isShowing() && _guide->isAutoRefresh;
}

void GuideManager::SetAutoRefresh(bool autoRefresh) {
    if (isShowing()) _guide->isAutoRefresh = autoRefresh;
}

}  // namespace Guider
