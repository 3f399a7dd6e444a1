/*
 * Ties the knife collection to its buttons, the 3D preview, the equipped weapon and the coins. The
 * buttons are filled from the collection and from the unlocked list that KnifeUnlock keeps, and a
 * selection goes through SelectKnife to the highlight, the preview and the weapon. A purchase
 * takes the coins first, then runs a routine that draws a locked knife and hands it to the unlock
 * screen. The collection must hold at least one knife, as the first one serves as the fallback.
 */
#include "game/knives/knife_shop_handler.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/knives/currency_handler.h"
#include "game/knives/knife_select_button.h"
#include "game/knives/knife_unlock.h"
#include "game/port.h"
#include "game/swipe/cutting_ui.h"
#include "services/adverts/event_manager.h"

namespace {

constexpr const char* SelectedKnifeKey = "SelectedKnife";
constexpr int RouletteSteps = 20;
constexpr float RouletteStepSeconds = 0.15f;
constexpr float HandOverSeconds = 0.01f;
constexpr int CoinsPerDeveloperKey = 1000;

void ShowCashButtons(bool shown) {
    Zt::EventManager::eventManager.DispatchEvent("BUTWITHDRAWDEPOSIT", shown);
    Zt::EventManager::eventManager.DispatchEvent("BUTSIGNIN", shown);
}

void Equip(const KnifeData& knife) {
    // The search includes inactive nodes, so the weapon can be changed while the cutting UI is
    // switched off.
    Find<CuttingUI>(Include::Inactive)->ChangeWeapon(knife.Prefab);
}

}  // namespace

void KnifeShopHandler::OnCreate() {
    TryGetService(_saveSystem);
    _3dObjectRotator = KnifeShopCanvas->Find("Rotator");
    _3dObject = _3dObjectRotator->Child(0);
    // The untouched position that each preview's offset is added to.
    _originalRotatorPosition = _3dObjectRotator->LocalPosition();
    _knifeSelectButtons =
        KnifeShopCanvas->Find("KnifePanel/Content/KnivesContainer")->GetAllInChildren<KnifeSelectButton>();
    // Needs the save system from above to find the saved name.
    Equip(LoadSelectedKnife());
}

void KnifeShopHandler::OnStart() {
    // Reads the unlocked list through KnifeUnlock, which fetches its save system in its own
    // OnCreate. A button's OnCreate also puts it in the locked state, so unlocking has to come
    // after that.
    InitKnifeData();
    Change3DObject(KnifeShopData.Knives.at(0));
    // Must precede SetUnlockPriceText, which reads the balance.
    _currency = Find<CurrencyHandler>();
    SetUnlockPriceText();
}

void KnifeShopHandler::OnFrame() {
    if (Input::KeyPressed(Key::Q)) {
        Log::Info("减去一千");
        _currency->DecreaseBalance(CoinsPerDeveloperKey);
    }
    if (Input::KeyPressed(Key::A)) {
        Log::Info("增加一千");
        _currency->AddCu(CoinsPerDeveloperKey);
    }
}

void KnifeShopHandler::OpenShop() {
    KnifeShopCanvas->SetActive(true);
    ShowCashButtons(false);
    // Knives unlocked since the last visit get their buttons unlocked here, before the selection
    // below, because a locked button ignores being selected.
    InitKnifeData();
    SelectKnife(LoadSelectedKnife());
    SetUnlockPriceText();
}

void KnifeShopHandler::CloseShop() {
    ShowCashButtons(true);
    KnifeShopCanvas->SetActive(false);
}

// The collection

std::optional<KnifeData> KnifeShopHandler::GetKnifeData(std::string_view knifeName) const {
    // Compares exact names; if two knives share a name, the first in shop order is found.
    const auto found = std::ranges::find(KnifeShopData.Knives, knifeName, &KnifeData::Name);
    return found == KnifeShopData.Knives.end() ? std::nullopt : std::optional(*found);
}

Ref<KnifeSelectButton> KnifeShopHandler::GetKnifeButton(std::string_view knifeName) const {
    for (const Ref<KnifeSelectButton>& button : _knifeSelectButtons) {
        if (button->Id == knifeName) return button;
    }
    return {};
}

bool KnifeShopHandler::KnifeListUnlock() const {
    return _knifeUnlock->GetLockedKnives().empty();
}

void KnifeShopHandler::InitKnifeData() {
    const KnifeDataList& knives = KnifeShopData.Knives;
    // Pairs knives and buttons by position and stops at the shorter list. With 12 knives and 9
    // buttons, the first 9 knives get a button.
    for (std::size_t i = 0; i < std::min(knives.size(), _knifeSelectButtons.size()); ++i)
        SetButtonData(knives[i], *_knifeSelectButtons[i]);
}

void KnifeShopHandler::SetButtonData(const KnifeData& data, KnifeSelectButton& button) {
    if (std::ranges::count(_knifeUnlock->GetUnlockedKnives(), data) > 0) button.Unlock();
    button.ShowKnife(data);
}

// The selection

KnifeData KnifeShopHandler::LoadSelectedKnife() const {
    const std::string name = _saveSystem ? _saveSystem->GetValue<std::string>(SelectedKnifeKey) : "";
    // A saved name that the collection doesn't hold falls back to the first knife. The fallback is
    // evaluated even when the name is found, so at(0) throws on an empty collection in either
    // case.
    return GetKnifeData(name).value_or(KnifeShopData.Knives.at(0));
}

void KnifeShopHandler::SaveSelectedKnife(const KnifeData& knife) {
    if (_saveSystem) _saveSystem->SetValue(SelectedKnifeKey, knife.Name());
}

void KnifeShopHandler::SelectKnife(const KnifeData& knife) {
    // A knife without a button leaves highlight, preview and weapon as they are.
    if (const Ref<KnifeSelectButton> button = GetKnifeButton(knife.Name())) SelectKnife(*button);
}

void KnifeShopHandler::SelectKnife(KnifeSelectButton& button) {
    Log::Error("SelectKnife:");
    // Clearing all buttons first leaves at most one marked, whichever was selected before.
    for (const Ref<KnifeSelectButton>& other : _knifeSelectButtons) other->Selected(false);
    button.Selected(true);
    const KnifeData knife = GetKnifeData(button.Id).value();
    Change3DObject(knife);
    Equip(knife);
}

void KnifeShopHandler::Change3DObject(const KnifeData& knife) {
    knife.PlaceInPreview(*_3dObject);
    // Adds to the original position and not to the current one, so offsets don't pile up. From a
    // base height of 2, an offset of 1 gives 3 however often the knife is shown.
    _3dObjectRotator->SetLocalPosition(_originalRotatorPosition + knife.ShopOffset);
}

// The purchase

void KnifeShopHandler::SetUnlockPriceText() {
    UnlockPriceValue->SetText(ToText(UnlockPrice));
    // A balance equal to the price is enough. The button's state depends on the coins alone, while
    // the colour also needs a locked knife. With 1000 coins and nothing left to unlock it looks
    // disabled but still takes a click, which UnlockRandomKnife answers with a toast.
    const bool affordable = _currency->Balance() >= UnlockPrice;
    UnlockRandomButton->SetInteractable(affordable);
    const Color color = affordable && !KnifeListUnlock() ? UnlockRandomButton->normalColor
                                                         : UnlockRandomButton->disabledColor;
    UnlockPriceValue->color = color;
    UnlockPriceBtnText->color = color;
    UnlockPriceBtnIcon->color = color;
}

void KnifeShopHandler::UnlockRandomKnife() {
    Log::Info("点击购买按钮");
    if (KnifeListUnlock()) return GamePort::Get().ShowToast("已经全部解锁");
    // The running flag is tested before the payment, so a second click during the roulette costs
    // nothing.
    if (!_unlockRandomRunning && _currency->DecreaseBalance(UnlockPrice)) StartRoutine(UnlockRandom());
}

Routine KnifeShopHandler::UnlockRandom() {
    _unlockRandomRunning = true;
    // Not empty here, as UnlockRandomKnife has already returned in that case. The list is read
    // once, so the draws below share the same choice.
    const KnifeDataList locked = _knifeUnlock->GetLockedKnives();
    Log::Info("Locked knives: {0}", locked.size());

    KnifeData drawn;
    // Each step draws afresh, so a knife can come up more than once, and the last draw is the
    // result. 20 steps of 0.15 seconds make 3 seconds.
    for (int step = 0; step < RouletteSteps; ++step) {
        drawn = Random().Pick(locked);
        const Ref<KnifeSelectButton> button = GetKnifeButton(drawn.Name());
        button->SetHighlighted(true);
        co_await Seconds(RouletteStepSeconds);
        button->SetHighlighted(false);
    }
    CloseShop();
    curtain->SetActive(true);
    co_await Seconds(HandOverSeconds);
    // Waits until the screen is set up, not until the player closes it. The drawn knife is not
    // saved here; that happens in UnlockAndEnableKnife.
    co_await _knifeUnlock->ShowUnlockScreen(drawn);
    curtain->SetActive(false);
    _unlockRandomRunning = false;
}
