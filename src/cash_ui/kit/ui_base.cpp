/*
 * Shows and hides a kit panel through its visibility group, and moves the game's time scale and
 * the two advert switches along with it. Hide() sets the scale to 1, not to the value it had
 * before Show().
 */
#include "cash_ui/kit/ui_base.h"

#include <array>

#include "engine/core/time.h"
#include "engine/scene/find.h"
#include "engine/ui/visibility_group.h"
#include "game/devtools/debug_cohort.h"
#include "game/screens/canvas_panels_ui_handler.h"
#include "services/adverts/yuans_ht_panel.h"
#include "services/chat/hongbao_config_data.h"

namespace QMTOOL {

// The value is the index, so this list must follow the order of the enum; at() throws for a value
// past the last name.
std::string_view NameOf(GROUP group) {
    constexpr std::array names{"WORLD", "CITY", "SYSTEM", "NEW", "LEVEL", "ME", "NEWPERSON"};
    return names.at(static_cast<std::size_t>(group));
}

void UIBase::Show(Listener<> /*action*/, const PanelData& /*data*/) {
    Visibility().SetShown(true);
    if (isTimeScale) Time::SetScale(0);
    if (!isYuansHt) return;
    YuansHTPanel::SetYuans(true);
    YuansHTPanel::SetHT(false);
}

void UIBase::Hide() {
    if (isTimeScale) Time::SetScale(1);
    Visibility().SetShown(false);
    if (!isYuansHt) return;
    // HT comes back only if the main group is LEVEL at this moment; in another group it stays off,
    // as Show() left it.
    if (HongBaoConfigData::MainGroupType == GROUP::LEVEL) YuansHTPanel::SetHT(true);
    YuansHTPanel::SetYuans(false);
}

bool UIBase::IsShown() const {
    return Visibility().Alpha() > 0;
}

void UIBase::CloseSettings() {
    const Ref<CanvasPanelsUIHandler> screens = Find<CanvasPanelsUIHandler>();
    if (screens && Find<DebugCohort>()) screens->OpenHideSettingsPanel();
}

// Without canvasGroup the node is searched at each call and the result dereferenced, so such a
// panel needs a VisibilityGroup on its own node.
VisibilityGroup& UIBase::Visibility() const {
    return canvasGroup ? *canvasGroup : *GetNode().Get<VisibilityGroup>();
}

}  // namespace QMTOOL
