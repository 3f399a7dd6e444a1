/*
 * Sets the scene's feature switches in two steps. Creation finds the cheer text containers and
 * hides them; the start then shows the one to be used and configures the HUD, cutting, bonus
 * levels, level group, revive, knives and coins. Parts looked up with a check may be absent, while
 * the others have to be in the scene.
 */
#include "game/screens/tessaline_manager.h"

#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "game/hud/cheer_text_handler.h"
#include "game/hud/ui_progress_handler.h"
#include "game/knives/currency_handler.h"
#include "game/knives/knife_unlock.h"
#include "game/level/bonus_level_handler.h"
#include "game/level/game_play_handler.h"
#include "game/level/level_manager.h"
#include "game/swipe/cutting_ui.h"

void TessalineManager::OnCreate() {
    // They may lie on a screen that is hidden until the level starts.
    _cheerSlice = FindNode("CheerTextContainerSlice", Include::Inactive);
    _cheerBlender = FindNode("CheerTextContainerBlender", Include::Inactive);
    // Without the blender container the slice one keeps the state it has in the scene.
    if (!_cheerBlender) return;
    _cheerBlender->SetActive(false);
    if (_cheerSlice) _cheerSlice->SetActive(false);
}

void TessalineManager::OnStart() {
    Find<GamePlayHandler>()->CheerTextAfterCutEnabled = false;
    SetUpHud();

    const Ref<CuttingUI> cutting = Find<CuttingUI>();
    cutting->JuiceFXEnabled = true;
    cutting->ReplaceScissorsWithWeapon = true;
    if (const Ref<BonusLevelHandler> bonus = Find<BonusLevelHandler>()) bonus->BonusLevelsEnabled = true;
    Find<LevelManager>()->SetNewLevelGroup(PlayedLevelGroup);
    if (ISaveSystem* save = nullptr; TryGetService(save)) save->SetValue(ReviveKey, true);
    // Knife unlocking is enabled only along with a shop button, so leaving that button unassigned
    // leaves the unlock switch untouched.
    if (cutting->KnifeShopButton) {
        cutting->KnifeShopButton->SetActive(true);
        if (const Ref<KnifeUnlock> unlock = Find<KnifeUnlock>()) unlock->KnifeUnlockEnabled = true;
    }
    if (const Ref<CurrencyHandler> coins = Find<CurrencyHandler>()) coins->EnableCurrency(true);

    if (GDPRButton) {
        GDPRButton->SetActive(true);
    } else {
        Log::Info("GDPR button unassigned in TessalineManager");
    }
}

void TessalineManager::SetUpHud() {
    const Ref<UIProgressHandler> hud = Find<UIProgressHandler>();
    hud->SetProgressionBarPosition(false);
    hud->UseProgressCurve = false;
    if (_cheerBlender) {
        _cheerBlender->SetActive(true);
        _cheerBlender->Get<CheerTextHandler>()->CheerTextEnabled = true;
    }
    // Cheer texts in the HUD follow whether the blender container was found, so its absence turns
    // them off.
    hud->EnableCheerTexts(static_cast<bool>(_cheerBlender));
}
