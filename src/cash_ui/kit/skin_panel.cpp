/*
 * Offers the first locked knife in return for an advert. Show picks the knife and puts up the
 * offer page; a rewarded advert switches to the won page, from which a timer or the close button
 * hands the knife over. PanelValue tells the two pages apart, so one close button serves as
 * refusal or as collection. The refusal count lives in Prefs.
 */
#include "cash_ui/kit/skin_panel.h"

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "game/knives/knife_shop_handler.h"
#include "game/knives/knife_unlock.h"
#include "services/adverts/ad_manager.h"
#include "services/analytics/tj.h"

namespace QMTOOL {
namespace {

constexpr float CelebrationSeconds = 3;

void StoreRefusals(int count) {
    Prefs::SetInt(SkinPanel::RefusalsKey, count);
    Prefs::Save();
}

}  // namespace

void SkinPanel::OnStart() {
    NewButVideo->onClick.Set({this, &SkinPanel::OnVideoPressed});
    BtnClose->onClick.Set({this, &SkinPanel::OnClosePressed});
}

void SkinPanel::Show(Listener<> action, const PanelData& data) {
    UIBase::Show(action, data);
    SetPanel(true);
    // Cleared first, so that with nothing left to unlock the video button does not offer the knife
    // of an earlier Show.
    knifeData.reset();
    TJ::inst().FinishSkin = false;

    const Ref<KnifeUnlock> collection = Find<KnifeUnlock>();
    // A scene without a KnifeUnlock is treated like one with no locked knives: the preview is
    // hidden and there is no offer.
    const KnifeDataList locked = collection ? collection->GetLockedKnives() : KnifeDataList();
    Log::Info("未解锁皮肤：{0}", locked.size());
    NewParent->SetActive(!locked.empty());
    if (locked.empty()) return;
    knifeData = locked.front();
    // The log argument does real work: PlaceInPreview builds the preview, so removing this line
    // would leave the holder without it.
    Log::Info("生成pre:{0}", knifeData->PlaceInPreview(*NewParent).Name());
}

void SkinPanel::SetPanel(bool offer) {
    PanelValue = offer;
    NewObj->SetActive(offer);
    GetObj->SetActive(!offer);
}

void SkinPanel::OnVideoPressed() {
    // HideAndGiveKnife dereferences knifeData, so an advert is requested only when a knife is set.
    if (knifeData) Zt::ADManager::Instance().OpenAd(Placement, {this, &SkinPanel::OnAdvert});
}

void SkinPanel::OnAdvert(bool rewarded) {
    if (!rewarded) return;
    TJ::inst().FinishSkin = true;
    SetPanel(false);
    StoreRefusals(0);
    // The timer is kept so that HideAndGiveKnife can cancel it when the player closes the won page
    // early; otherwise the knife would be handed over a second time.
    _handOver = After(CelebrationSeconds, {this, &SkinPanel::HideAndGiveKnife}, TimeBase::Unscaled);
}

void SkinPanel::OnClosePressed() {
    if (PanelValue) {
        Hide();
        Log::Info("直接关闭了");
        // Two refusals in a row store 1 and then 2; taking the offer sets the count back to 0.
        StoreRefusals(Prefs::GetInt(RefusalsKey) + 1);
    } else {
        Log::Info("发送礼物");
        HideAndGiveKnife();
    }
}

void SkinPanel::HideAndGiveKnife() {
    _handOver.Cancel();
    Hide();
    // Looked up only now, since the scene may have been reloaded since the offer.
    const Ref<KnifeUnlock> collection = Find<KnifeUnlock>();
    const Ref<KnifeShopHandler> shop = Find<KnifeShopHandler>();
    if (!collection || !shop) return;
    collection->UnlockKnife(*knifeData);
    shop->SaveSelectedKnife(*knifeData);
    shop->SelectKnife(*knifeData);
}

}  // namespace QMTOOL
