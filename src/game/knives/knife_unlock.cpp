/*
 * Stores the player's knives as lists of names and runs the offer of a new one. A completed level
 * saves its stars and, at once or at the next start, leads to StartUnlocking, which checks whether
 * an offer is due, draws a locked knife and starts the screen routine. The routine remembers the
 * knife and hides other nodes; the button actions then unlock it or not, and CloseUnlockScreen
 * brings the nodes back. The shop supplies the collection that saved names are resolved against.
 */
#include "game/knives/knife_unlock.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/find.h"
#include "game/hud/ui_progress_handler.h"
#include "game/knives/knife_shop_handler.h"
#include "game/level/bonus_level_handler.h"
#include "game/level/game_play_handler.h"
#include "game/port.h"
#include "game/screens/canvas_panels_ui_handler.h"
#include "services/adverts/yuans_ht_panel.h"

namespace {

constexpr const char* UnlockedKnivesKey = "UnlockedKnives";
constexpr const char* EnabledKnivesKey = "EnabledKnives";
constexpr const char* LastKnifeUnlockKey = "LastKnifeUnlock";
constexpr const char* LastLevelStarsKey = "LastLevelStars";
constexpr float ScreenDelay = 0.2f;

// Knives compare by name, so a difference in picture or scale doesn't matter.
bool Contains(const KnifeDataList& knives, const KnifeData& knife) {
    return std::ranges::find(knives, knife) != knives.end();
}

Ref<CanvasPanelsUIHandler> FindScreens() {
    return Find<CanvasPanelsUIHandler>(Include::Inactive);
}

/// The bars and the strip come back only to the home view, not into a level or on to its end screen.
void RestoreBarsAndAdverts() {
    FindScreens()->BackHome();
    YuansHTPanel::SetYuans(false);
}

}  // namespace

void KnifeUnlock::OnCreate() {
    if (IEventManager* events = nullptr; TryGetService(events))
        events->Connect<LevelCompletedEvent>({this, &KnifeUnlock::OnLevelCompleted});
    // Without a stored level the count starts at 0, so with a distance of 3 the first offer can
    // come at level 3.
    if (TryGetService(_saveMan)) _lastUnlockLevel = _saveMan->GetValue(LastKnifeUnlockKey, 0);
    UnlockScreen->SetActive(false);
    SetUnlockButton(UseRewardedAd);
}

void KnifeUnlock::OnStart() {
    // Uses the stars that OnLevelCompleted stored for the level before.
    if (KnifeUnlockEnabled && UnlockAtLevelStart && _saveMan)
        StartUnlocking(_saveMan->GetValue(LastLevelStarsKey, 0));
}

// The collection

KnifeDataList KnifeUnlock::LoadKnives(const std::string& key) const {
    // A missing list stands for the first knife alone. The first addition writes that knife out
    // too: unlocking B for a new player stores A and B.
    if (!_saveMan || !_saveMan->HasKey(key)) return {_knifeShop->KnifeShopData.Knives.at(0)};
    KnifeDataList knives;
    for (const std::string& name : _saveMan->GetValue<std::vector<std::string>>(key)) {
        // Names that the collection doesn't hold are skipped, and they disappear from the save at
        // the next addition to this list.
        if (const std::optional<KnifeData> knife = _knifeShop->GetKnifeData(name)) knives.push_back(*knife);
    }
    return knives;
}

void KnifeUnlock::AddToSavedKnives(const std::string& key, const KnifeData& knife) {
    KnifeDataList knives = LoadKnives(key);
    // A knife already listed keeps its place, so unlocking it twice changes nothing.
    if (!Contains(knives, knife)) knives.push_back(knife);
    std::vector<std::string> names;
    for (const KnifeData& listed : knives) names.push_back(listed.Name());
    if (_saveMan) _saveMan->SetValue(key, names);
}

KnifeDataList KnifeUnlock::GetUnlockedKnives() const {
    return LoadKnives(UnlockedKnivesKey);
}

KnifeDataList KnifeUnlock::GetEnabledKnives() const {
    return LoadKnives(EnabledKnivesKey);
}

KnifeDataList KnifeUnlock::GetLockedKnives() const {
    const KnifeDataList unlocked = GetUnlockedKnives();
    KnifeDataList locked = _knifeShop->KnifeShopData.Knives;
    // Works on a copy, so the shop's own collection stays whole.
    std::erase_if(locked, [&](const KnifeData& knife) { return Contains(unlocked, knife); });
    return locked;
}

void KnifeUnlock::UnlockKnife(const KnifeData& newKnife) {
    AddToSavedKnives(UnlockedKnivesKey, newKnife);
    EnableKnife(newKnife);
    Log::Error("UnlockKnife");
}

void KnifeUnlock::EnableKnife(const KnifeData& newKnife) {
    AddToSavedKnives(EnabledKnivesKey, newKnife);
    Log::Error("EnableKnife");
}

void KnifeUnlock::UnlockAndEnableAllKnives() {
    for (const KnifeData& knife : _knifeShop->KnifeShopData.Knives) {
        UnlockKnife(knife);
        EnableKnife(knife);
    }
}

void KnifeUnlock::LockAllKnives() {
    // With the keys gone, LoadKnives returns the first knife again. The remembered offer level is
    // a copy of a saved value and has to be reset along with it.
    if (_saveMan) _saveMan->RemoveKeys({UnlockedKnivesKey, EnabledKnivesKey, LastKnifeUnlockKey});
    _lastUnlockLevel = 0;
}

// The offer

void KnifeUnlock::OnLevelCompleted(const LevelCompletedEvent&) {
    if (!KnifeUnlockEnabled) return;
    const int stars = Find<UIProgressHandler>(Include::Inactive)->GetStars();
    // Stored even when the offer is weighed at once, and read back by OnStart when it waits for
    // the next level.
    if (_saveMan) _saveMan->SetValue(LastLevelStarsKey, stars);
    if (!UnlockAtLevelStart) StartUnlocking(stars);
}

bool KnifeUnlock::IsOfferDue(int stars, int level) const {
    // With a distance of 3 and the last offer at level 4, level 6 is too early (6 - 3 = 3, less
    // than 4) and level 7 is due (7 - 3 = 4).
    if (stars != MaxStars || level - UnlockAfterLevels < _lastUnlockLevel) return false;
    const Ref<BonusLevelHandler> bonus = Find<BonusLevelHandler>();
    // No offer comes on a bonus level or when one more step of progress would unlock one. A scene
    // without a bonus handler sets no such limit.
    return !bonus || (!bonus->IsCurrentLevelBonusLevel() && !bonus->IsNextLevelBonusLevel());
}

void KnifeUnlock::StartUnlocking(int stars) {
    const int level = Find<GamePlayHandler>()->GetLevelNumber();
    if (!IsOfferDue(stars, level)) return;
    const KnifeDataList locked = GetLockedKnives();
    // Returns before the level is recorded, so an empty list doesn't count as an offer.
    if (locked.empty()) return Log::Info("No more knives to unlock :(");

    const KnifeData& knife = Random().Pick(locked);
    Log::Info("Start unlock knife process: {0}", knife.Name());
    // A refused knife counts as an offer, too.
    if (_saveMan) _saveMan->SetValue(LastKnifeUnlockKey, level);
    _lastUnlockLevel = level;
    StartUnlocking(knife);
}

void KnifeUnlock::StartUnlocking(const KnifeData& knife) {
    // The routine takes the knife by value. It is still waiting when the caller's list of locked
    // knives has gone, so a reference would dangle.
    StartRoutine(ShowUnlockScreen(knife));
}

// The screen

void KnifeUnlock::SetUnlockButton(bool rewardedAd) {
    UseRewardedAd = rewardedAd;
    UnlockNowButton->SetActive(!rewardedAd);
    UnlockRewardedButton->SetActive(rewardedAd);
    LooseItButton->SetActive(rewardedAd);
}

Routine KnifeUnlock::ShowUnlockScreen(KnifeData knife) {
    // Kept for the button actions, which get no knife passed to them.
    _knifeToUnlock = knife;
    co_await Seconds(ScreenDelay);

    // An offer at the start of a level comes over the home view.
    GamePort::Get().SetHomeBarShown(false);
    YuansHTPanel::SetHT(false);
    _hiddenObjects.clear();
    for (const Ref<Node>& node : DisableObjectsWhenUnlockScreen) {
        // Only nodes that are active now are recorded. CloseUnlockScreen therefore doesn't switch
        // on something that was already hidden.
        if (!node->IsActive()) continue;
        node->SetActive(false);
        _hiddenObjects.push_back(node);
    }
    if (!GamePort::Get().IsCashPopupShown()) YuansHTPanel::SetYuans(true);
    UnlockScreen->SetActive(true);

    Node& holder = *UnlockScreen->Find("Panel/Chest/Rotator/3D_Object");
    knife.PlaceInPreview(holder);
    Node& rotator = *holder.Parent();
    rotator.SetLocalPosition(rotator.LocalPosition() + knife.ShopOffset);
}

void KnifeUnlock::UnlockAndEnableKnife() {
    // Throws if ShowUnlockScreen has not run before, since no knife is remembered then.
    const KnifeData knife = _knifeToUnlock.value();
    RestoreBarsAndAdverts();
    UnlockKnife(knife);
    // Selecting alone would equip the knife just for now; the saved name is what the shop loads
    // next time.
    _knifeShop->SaveSelectedKnife(knife);
    _knifeShop->SelectKnife(knife);
    CloseUnlockScreen();
}

void KnifeUnlock::ContinueWithoutUnlocking() {
    RestoreBarsAndAdverts();
    CloseUnlockScreen();
}

void KnifeUnlock::CloseUnlockScreen() {
    FindScreens()->Resume();
    for (const Ref<Node>& node : _hiddenObjects) node->SetActive(true);
    UnlockScreen->SetActive(false);
}
