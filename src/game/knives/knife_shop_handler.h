#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/framework_names.h"
#include "game/knives/knife_data.h"

class Button;
class CurrencyHandler;
class Image;
class KnifeSelectButton;
class KnifeUnlock;
class Label;

/// The knife shop: it shows the collection, equips the selected knife and sells a random locked one. It sits
/// beside `KnifeUnlock` on the node "KnifeShop". The keys Q and A take and add 1000 coins.
class KnifeShopHandler : public Component {
public:
    ::KnifeShopData KnifeShopData;
    /// Holds the buttons under "KnifePanel/Content/KnivesContainer" and the preview's holder as the first
    /// child of "Rotator".
    Ref<Node> KnifeShopCanvas;
    /// Covers the level for the moment between the roulette's end and the unlock screen.
    Ref<Node> curtain;
    int UnlockPrice = 1000;
    Ref<Button> UnlockRandomButton;
    Ref<Label> UnlockPriceValue;
    Ref<Label> UnlockPriceBtnText;
    Ref<Image> UnlockPriceBtnIcon;
    Ref<KnifeUnlock> _knifeUnlock;

    void OpenShop();
    void CloseShop();

    std::optional<KnifeData> GetKnifeData(std::string_view knifeName) const;
    Ref<KnifeSelectButton> GetKnifeButton(std::string_view knifeName) const;
    /// Every knife is unlocked.
    bool KnifeListUnlock() const;

    /// The first knife, unless another of the collection is saved.
    KnifeData LoadSelectedKnife() const;
    void SaveSelectedKnife(const KnifeData& knife);
    /// Highlights, previews and equips the knife. It saves nothing.
    void SelectKnife(const KnifeData& knife);
    void SelectKnife(KnifeSelectButton& button);

    /// Pays, spins the roulette over the locked knives and offers the one it stops at on the unlock screen.
    void UnlockRandomKnife();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void InitKnifeData();
    void SetButtonData(const KnifeData& data, KnifeSelectButton& button);
    void Change3DObject(const KnifeData& knife);
    void SetUnlockPriceText();
    Routine UnlockRandom();

    ISaveSystem* _saveSystem = nullptr;
    Ref<CurrencyHandler> _currency;
    std::vector<Ref<KnifeSelectButton>> _knifeSelectButtons;
    Ref<Node> _3dObject;
    Ref<Node> _3dObjectRotator;
    Vec3 _originalRotatorPosition{0};
    bool _unlockRandomRunning = false;
};
