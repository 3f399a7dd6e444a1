#pragma once

#include <string>

#include "engine/ui/button.h"

class Image;
class KnifeShopHandler;
struct KnifeData;

/// One knife in the shop. It needs the images "LockedImage", "KnifeImage" and "Background_Selected" as
/// children. It starts locked; once it is unlocked, a click selects its knife.
class KnifeSelectButton : public Control, public PointerClickHandler {
public:
    /// The knife's name.
    std::string Id;

    void ShowKnife(const KnifeData& knife);
    void Unlock();
    /// A locked button ignores this.
    void Selected(bool selected);
    /// The mark of the selection, locked or not: for the roulette.
    void SetHighlighted(bool highlighted);

private:
    void OnCreate() override;
    void OnPointerClick(const PointerEvent& event) override;

    Ref<KnifeShopHandler> _shop;
    Ref<Image> _locked;
    Ref<Image> _unlocked;
    Ref<Image> _bgSelected;
    bool _canBeSelected = false;
};
