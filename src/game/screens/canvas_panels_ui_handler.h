#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/framework_names.h"
#include "game/level/game_events.h"

class AudioPlayerManager;
class HitTester;
class KnifeShopHandler;
class Label;
class VisibilityGroup;

namespace Ferrobin::Framework::UI {
class GameButton;
}

/// Owns the screens that are laid over the level. The level flow says when each is shown; their buttons are
/// bound to the actions here. It hides all six screens when it is created.
class CanvasPanelsUIHandler : public Component {
public:
    Ref<Node> GamePlayCanvas;
    Ref<Node> SettingsPanel;
    Ref<Node> GameOverPanel;
    /// Holds "Window/Bottom/ReviveBtn".
    Ref<Node> RevivePanel;
    /// The two level-completed screens, for bonus levels off and on. Below its "Window" each holds
    /// "Top/Results/Stars/Star_Animated_1/Star" to "..._3/Star", a game button "Bottom/RestartBtn",
    /// "Emoji_Happy_Anim" and "Emoji_Smile_Anim".
    Ref<Node> LevelCompletedCanvas;
    Ref<Node> LevelCompletedCanvasBonusProgression;

    /// Faded in behind the level-completed and game-over screens.
    Ref<VisibilityGroup> BGGradient;
    Ref<Label> _levelText;
    /// Moved to the anchored position (13, 1102) at the end of a level.
    Ref<Node> SettingsButton;
    Ref<Node> NoRewardAvailable;
    Ref<Node> HapticsDisabledImage;
    Ref<Node> SoundsDisabledImage;
    /// May be left empty. While it is open, this component's node is inactive.
    Ref<KnifeShopHandler> KnifeShop;
    /// Says that the coins are enough for a new knife.
    Ref<Node> ShopIndicator;
    /// Switched off while the knife shop is open.
    Ref<HitTester> graphicRaycaster;
    /// Active while the home view is on show.
    Ref<Node> ButStartGame;

    // Not read.
    Ref<Ferrobin::Framework::UI::GameButton> ContinueButton;

    // For the level flow
    void ShowGamePlayCanvas();
    void ShowReviveScreen();
    void ShowGameOverScreen();
    /// Hides the revive offer and the game-over screen, if either is up.
    void HideFailureScreens();
    /// With the kit in use, its red envelope opens over the screen.
    void ShowLevelCompletedCanvas();
    void CloseKnifeShop();
    /// Brings the screens and their hit test back, after the knife shop or the unlock screen.
    void Resume();
    void UpdateShopIndicator();

    // Button actions
    void OpenHideSettingsPanel();
    void OnEnableSounds();
    void OnEnableHaptics();
    /// The revive button goes for good, so after a failed advert only `NoRevive` is left.
    void UseRevive();
    void NoRevive();
    void Revive();
    void HideReviveScreen();
    /// Does not go on to the next level; the button has to ask for that as well.
    void SkipBonusLevel();
    void ActivateBonusLevel();
    void OpenKnifeShop();
    void BackHome();

    // Not used.
    void ActivateContinueButton() {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void StartLevel();
    void SetLevel(const OnLevelChanged& event);
    void OnLevelLoaded(const LevelLoadedEvent& event);
    void OnLevelCompleted(const LevelCompletedEvent& event);
    void OnGameOver();
    void OnReviveAdvertEnded(bool rewarded);

    void SetLevelText(int level);
    void EnableDisableHaptics(bool hapticsOn);
    void EnableDisableSounds(bool soundsOn);
    void FadeInGradient();
    void ResetGradient();
    void ActivateRestartButton();
    Node& CompletedScreen() const;
    bool IsHomeShown() const { return ButStartGame && ButStartGame->IsActive(); }
    int LevelNumber() const { return _progressManager ? _progressManager->CurrentLevel() + 1 : 0; }

    IEventManager* _eventManager = nullptr;
    IProgressManager* _progressManager = nullptr;
    Ref<AudioPlayerManager> _audio;
    Tween _gradientFadeTween;
};
