/*
 * Shows one knife as a locked or an unlocked picture and passes clicks on to the shop. The shop
 * first gives it a knife through ShowKnife, which sets the Id that a click later looks up, and
 * calls Unlock if the player owns that knife.
 */
#include "game/knives/knife_select_button.h"

#include "engine/scene/find.h"
#include "engine/ui/image.h"
#include "game/knives/knife_shop_handler.h"

void KnifeSelectButton::OnCreate() {
    _shop = Find<KnifeShopHandler>();
    _locked = GetNode().Find("LockedImage")->Get<Image>();
    _unlocked = GetNode().Find("KnifeImage")->Get<Image>();
    _bgSelected = GetNode().Find("Background_Selected")->Get<Image>();
    SetHighlighted(false);
    _unlocked->GetNode().SetActive(false);
    _locked->GetNode().SetActive(true);
}

void KnifeSelectButton::ShowKnife(const KnifeData& knife) {
    // Both images get the picture, since Unlock only switches which of them is active.
    _locked->overrideSprite = knife.Image;
    _unlocked->overrideSprite = knife.Image;
    Id = knife.Name();
}

void KnifeSelectButton::Unlock() {
    _canBeSelected = true;
    _locked->GetNode().SetActive(false);
    _unlocked->GetNode().SetActive(true);
}

void KnifeSelectButton::Selected(bool selected) {
    if (_canBeSelected) SetHighlighted(selected);
}

void KnifeSelectButton::SetHighlighted(bool highlighted) {
    _bgSelected->GetNode().SetActive(highlighted);
}

void KnifeSelectButton::OnPointerClick(const PointerEvent&) {
    if (!_canBeSelected) return;
    // SelectKnife does not save, so the choice is stored here. The Id must name a knife of the
    // collection, or value() throws.
    _shop->SaveSelectedKnife(_shop->GetKnifeData(Id).value());
    _shop->SelectKnife(*this);
}
