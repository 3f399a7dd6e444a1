/*
 * Opens and closes two native adverts over the rectangles of the panel created last. OnCreate
 * records that panel, and the static switches reach it from there, returning early if it or the
 * needed rectangle is missing.
 */
#include "services/adverts/yuans_ht_panel.h"

#include "engine/platform/application.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/visibility_group.h"
#include "services/sdk/ad_manager.h"

namespace {

constexpr char SlotPlacement[] = "load_msg";
constexpr char StripPlacement[] = "mini_video";

Ref<YuansHTPanel> newest;
bool slotShown = false;

/// The editor has no SDK to draw the advert, so there the rectangle itself shows.
void ShowPlaceholder(const UiRect& rectangle, bool shown) {
    const Ref<VisibilityGroup> group = rectangle.GetNode().Get<VisibilityGroup>();
    // On a device the alpha is 0 even while the advert is shown, because the SDK draws it there.
    // The group is optional.
    if (group) group->SetAlpha(shown && Application::IsEditor() ? 1 : 0);
}

}  // namespace

Ref<YuansHTPanel> YuansHTPanel::Instance() {
    return newest;
}

void YuansHTPanel::OnCreate() {
    newest = this;
}

void YuansHTPanel::SetYuans(bool shown) {
    // Returning here leaves slotShown as it was.
    if (!newest || !newest->Yuans) return;
    slotShown = shown;
    if (shown) {
        Qm::ADManager::Instance().OpenYsAd(*newest->Yuans, SlotPlacement);
    } else {
        Qm::ADManager::Instance().CloseAd(SlotPlacement);
    }
    ShowPlaceholder(*newest->Yuans, shown);
}

bool YuansHTPanel::IsYuansShown() {
    // The flag can outlast the panel it was set for, so panel and rectangle are checked again.
    return slotShown && newest && newest->Yuans;
}

void YuansHTPanel::SetHT(bool shown) {
    if (!newest || !newest->Ht) return;
    Log::Error("SetHT:{0}", shown);
    if (shown) {
        Qm::ADManager::Instance().OpenYsAdWhenReady(newest->Ht, StripPlacement);
    } else {
        Qm::ADManager::Instance().CloseAd(StripPlacement);
    }
    ShowPlaceholder(*newest->Ht, shown);
}
