#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/framework_names.h"
#include "game/knives/knife_data.h"
#include "game/level/game_events.h"

class KnifeShopHandler;

/// Keeps the saved lists of the knives that the player owns, offers a locked one after a three-star win,
/// and runs the unlock screen. It sits beside `KnifeShopHandler` on the node "KnifeShop".
class KnifeUnlock : public Component {
public:
    /// The switch of the offer after levels.
    bool KnifeUnlockEnabled = false;
    /// Which buttons the screen shows; see `SetUnlockButton`.
    bool UseRewardedAd = false;
    /// Weighs the offer when the next level starts, and not as soon as one is completed.
    bool UnlockAtLevelStart = false;
    /// The least number of levels from one offer to the next.
    int UnlockAfterLevels = 3;

    /// Holds the preview's holder at "Panel/Chest/Rotator/3D_Object".
    Ref<Node> UnlockScreen;
    Ref<Node> UnlockRewardedButton;
    Ref<Node> LooseItButton;
    Ref<Node> UnlockNowButton;
    std::vector<Ref<Node>> DisableObjectsWhenUnlockScreen;
    Ref<KnifeShopHandler> _knifeShop;

    // The collection

    /// In the order of their unlocking.
    KnifeDataList GetUnlockedKnives() const;
    KnifeDataList GetEnabledKnives() const;
    /// In shop order.
    KnifeDataList GetLockedKnives() const;
    /// Also enables it.
    void UnlockKnife(const KnifeData& newKnife);
    void EnableKnife(const KnifeData& newKnife);
    void UnlockAndEnableAllKnives();
    /// Back to the first knife, with no offer remembered. The saved selection stays.
    void LockAllKnives();

    // The offer

    /// Offers a random locked knife if a win with these stars has earned one.
    void StartUnlocking(int stars);
    /// Offers this knife, earned or not.
    void StartUnlocking(const KnifeData& knife);
    Routine ShowUnlockScreen(KnifeData knife);
    /// True shows the buttons that take and refuse the knife, false the one that only takes it.
    void SetUnlockButton(bool rewardedAd);

    // Button actions

    void UnlockKnifeRewarded() { UnlockAndEnableKnife(); }
    /// Unlocks and selects the knife on the screen.
    void UnlockAndEnableKnife();
    void ContinueWithoutUnlocking();
    void CloseUnlockScreen();

private:
    void OnCreate() override;
    void OnStart() override;

    void OnLevelCompleted(const LevelCompletedEvent& event);
    bool IsOfferDue(int stars, int level) const;
    KnifeDataList LoadKnives(const std::string& key) const;
    void AddToSavedKnives(const std::string& key, const KnifeData& knife);

    ISaveSystem* _saveMan = nullptr;
    int _lastUnlockLevel = 0;
    std::optional<KnifeData> _knifeToUnlock;
    std::vector<Ref<Node>> _hiddenObjects;
};
