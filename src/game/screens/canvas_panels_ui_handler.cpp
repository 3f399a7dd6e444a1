/*
 * Switches the screens around a level in answer to game events, buttons and adverts. OnStart
 * connects the handlers and applies the saved sound and haptics switches. The revive screen leads
 * either to Revive or to NoRevive, which picks the completed or the game over screen by the stars
 * earned. OnLevelCompleted prepares the completed screen, and ShowLevelCompletedCanvas makes it
 * visible. Game over and completion both fade in the background gradient, and its tween is kept so
 * that loading a level or hiding the failure screens can stop it.
 */
#include "game/screens/canvas_panels_ui_handler.h"

#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "engine/scene/find.h"
#include "engine/ui/hit_tester.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/visibility_group.h"
#include "framework/widgets/game_button.h"
#include "game/effects/audio_player_manager.h"
#include "game/hud/level_title.h"
#include "game/hud/ui_progress_handler.h"
#include "game/knives/currency_handler.h"
#include "game/knives/knife_shop_handler.h"
#include "game/level/bonus_level_handler.h"
#include "game/level/game_play_handler.h"
#include "game/port.h"
#include "game/screens/level_reports.h"
#include "game/screens/star_reveal.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/event_manager.h"
#include "services/adverts/yuans_ht_panel.h"
#include "services/analytics/hongbao_qun_tj.h"
#include "services/analytics/tj.h"
#include "services/chat/hongbao_config_data.h"
#include "services/stores/cash_limit.h"

namespace {

constexpr const char* HapticsKey = "HAPTICS";
constexpr const char* SoundsKey = "SOUNDS";
constexpr const char* RestartButtonPath = "Window/Bottom/RestartBtn";
constexpr int CutsForRevive = 5;
constexpr float ShopIndicatorInterval = 1;
constexpr float GradientFadeSeconds = 1;
constexpr float StartReportDelay = 0.5f;
const Vec2 SettingsButtonAtLevelEnd{13, 1102};

/// Stores the opposite of a saved switch that is on by default, and returns it.
std::optional<bool> Toggle(const char* key) {
    ISaveSystem* save = nullptr;
    // Without a save service the result is empty, and the callers then leave the current setting
    // alone.
    if (!TryGetService(save)) return std::nullopt;
    // A switch that was never saved reads as on, so its first toggle stores false.
    const bool on = !save->GetValue(key, true);
    save->SetValue(key, on);
    return on;
}

bool AreBonusLevelsOn() {
    const Ref<BonusLevelHandler> bonus = Find<BonusLevelHandler>();
    return bonus && bonus->BonusLevelsEnabled;
}

}  // namespace

void CanvasPanelsUIHandler::OnCreate() {
    // These screens start hidden whatever state the scene gives them. GamePlayCanvas then waits
    // for ShowGamePlayCanvas.
    for (const Ref<Node>& screen : {SettingsPanel, GameOverPanel, RevivePanel, GamePlayCanvas,
                                    LevelCompletedCanvas, LevelCompletedCanvasBonusProgression}) {
        screen->SetActive(false);
    }
}

void CanvasPanelsUIHandler::OnEnable() {
    // Resume activates this node again after a visit to the shop, so the indicator is refreshed a
    // second after the return.
    After(ShopIndicatorInterval, {this, &CanvasPanelsUIHandler::UpdateShopIndicator});
}

void CanvasPanelsUIHandler::OnStart() {
    YuansHTPanel::SetYuans(false);
    if (NoRewardAvailable) NoRewardAvailable->SetActive(false);
    if (KnifeShop) {
        KnifeShop->CloseShop();
        Repeat(ShopIndicatorInterval, ShopIndicatorInterval,
               {this, &CanvasPanelsUIHandler::UpdateShopIndicator});
    }
    // This has to come before the saved sound switch is applied below, because EnableDisableSounds
    // skips a null _audio.
    _audio = Find<AudioPlayerManager>();
    if (TryGetService(_eventManager)) {
        _eventManager->Connect<OnLevelChanged>({this, &CanvasPanelsUIHandler::SetLevel});
        _eventManager->Connect<LevelCompletedEvent>({this, &CanvasPanelsUIHandler::OnLevelCompleted});
        _eventManager->Connect<LevelLoadedEvent>({this, &CanvasPanelsUIHandler::OnLevelLoaded});
        _eventManager->Connect(GenericGameEvents::GameOverRequest,
                               {this, &CanvasPanelsUIHandler::OnGameOver});
    }
    // Shows the title of the current level straight away; later changes arrive through
    // OnLevelChanged.
    if (TryGetService(_progressManager)) SetLevelText(_progressManager->CurrentLevel());
    if (ISaveSystem* save = nullptr; TryGetService(save)) {
        EnableDisableHaptics(save->GetValue(HapticsKey, true));
        EnableDisableSounds(save->GetValue(SoundsKey, true));
    }
    BGGradient->SetAlpha(0);
    After(StartReportDelay, {this, &CanvasPanelsUIHandler::StartLevel});
}

void CanvasPanelsUIHandler::StartLevel() {
    ReportLevelStarted(LevelNumber());
}

void CanvasPanelsUIHandler::SetLevel(const OnLevelChanged& event) {
    BGGradient->SetAlpha(0);
    SetLevelText(event.NewLevel);
}

void CanvasPanelsUIHandler::SetLevelText(int level) {
    _levelText->SetText(LevelTitle(level));
}

void CanvasPanelsUIHandler::OnLevelLoaded(const LevelLoadedEvent&) {
    if (!_gradientFadeTween.IsActive()) return ResetGradient();
    // The fade is stopped before the reset, or it would go on raising the alpha that the reset
    // sets to 0.
    _gradientFadeTween.Kill();
    After(0.1f, {this, &CanvasPanelsUIHandler::ResetGradient});
}

void CanvasPanelsUIHandler::FadeInGradient() {
    BGGradient->GetNode().SetActive(true);
    _gradientFadeTween = Tweens::Fade(BGGradient, 1, GradientFadeSeconds);
}

void CanvasPanelsUIHandler::ResetGradient() {
    if (!BGGradient) return;
    BGGradient->SetAlpha(0);
    BGGradient->GetNode().SetActive(false);
}

void CanvasPanelsUIHandler::ShowGamePlayCanvas() {
    GamePlayCanvas->SetActive(true);
}

// Settings

void CanvasPanelsUIHandler::OpenHideSettingsPanel() {
    const bool closing = SettingsPanel->IsActive();
    if (closing) {
        // The bar was hidden when the panel opened, and it comes back only over the home screen,
        // not over a level in play.
        if (IsHomeShown()) GamePort::Get().SetHomeBarShown(true);
        YuansHTPanel::SetYuans(false);
    } else {
        GamePort::Get().SetHomeBarShown(false);
        TJ::inst().SettingClick();
    }
    SettingsPanel->SetActive(!closing);
    // Both events carry true when the panel closes and false when it opens.
    Zt::EventManager::eventManager.DispatchEvent("BUTWITHDRAWDEPOSIT", closing);
    Zt::EventManager::eventManager.DispatchEvent("BUTSIGNIN", closing);
}

void CanvasPanelsUIHandler::OnEnableSounds() {
    if (const std::optional<bool> on = Toggle(SoundsKey)) EnableDisableSounds(*on);
}

void CanvasPanelsUIHandler::OnEnableHaptics() {
    if (const std::optional<bool> on = Toggle(HapticsKey)) EnableDisableHaptics(*on);
}

void CanvasPanelsUIHandler::EnableDisableHaptics(bool hapticsOn) {
    NativePlugin::isEnabled = hapticsOn;
    HapticsDisabledImage->SetActive(!hapticsOn);
}

void CanvasPanelsUIHandler::EnableDisableSounds(bool soundsOn) {
    if (_audio) _audio->EnableDisableAudio(soundsOn);
    SoundsDisabledImage->SetActive(!soundsOn);
}

// Knife shop

void CanvasPanelsUIHandler::OpenKnifeShop() {
    HongBaoQunTJ::self_dov_enter_click_home("闯关_皮肤");
    GamePort::Get().SetHomeBarShown(false);
    YuansHTPanel::SetHT(false);
    if (KnifeShop) {
        KnifeShop->OpenShop();
        // The whole node goes inactive behind the shop. Resume, called by CloseKnifeShop, turns it
        // and the raycaster on again.
        GetNode().SetActive(false);
    }
    if (graphicRaycaster) graphicRaycaster->SetEnabled(false);
}

void CanvasPanelsUIHandler::CloseKnifeShop() {
    if (KnifeShop) KnifeShop->CloseShop();
    Resume();
}

void CanvasPanelsUIHandler::Resume() {
    GetNode().SetActive(true);
    if (graphicRaycaster) graphicRaycaster->SetEnabled(true);
}

void CanvasPanelsUIHandler::UpdateShopIndicator() {
    if (!KnifeShop || !ShopIndicator) return;
    if (KnifeShop->KnifeListUnlock()) {
        ShopIndicator->SetActive(false);
    } else if (const Ref<CurrencyHandler> coins = Find<CurrencyHandler>()) {
        // A balance equal to the price is enough: at a price of 250, 250 coins show the indicator
        // and 249 hide it. Without a CurrencyHandler it stays as it was.
        ShopIndicator->SetActive(coins->Balance() >= KnifeShop->UnlockPrice);
    }
}

void CanvasPanelsUIHandler::BackHome() {
    if (!IsHomeShown()) return;
    GamePort::Get().SetHomeBarShown(true);
    YuansHTPanel::SetHT(true);
}

// Revive and game over

void CanvasPanelsUIHandler::ShowReviveScreen() {
    RevivePanel->SetActive(true);
}

void CanvasPanelsUIHandler::UseRevive() {
    // The button is hidden before the advert opens, so a second press cannot request another one.
    if (const Ref<Node> button = RevivePanel->Find("Window/Bottom/ReviveBtn")) button->SetActive(false);
    Zt::ADManager::Instance().OpenAd(ReviveAdvert, {this, &CanvasPanelsUIHandler::OnReviveAdvertEnded});
}

void CanvasPanelsUIHandler::OnReviveAdvertEnded(bool rewarded) {
    Log::Info("增加五步视频");
    // Without a reward the revive screen stays open, and the player can still decline through
    // NoRevive.
    if (!rewarded) return Log::Info("五步视频播放失败");
    YuansHTPanel::SetYuans(false);
    Log::Info("五步视频播放成功");
    // The level may have ended while the advert played.
    if (!RevivePanel->IsActive()) return;
    HideReviveScreen();
    Revive();
}

void CanvasPanelsUIHandler::Revive() {
    Log::Info("Revive");
    if (const Ref<GamePlayHandler> flow = Find<GamePlayHandler>()) flow->RevivePlayer(CutsForRevive);
    Log::Info("Revive");
}

void CanvasPanelsUIHandler::NoRevive() {
    // The failure is reported before the stars are looked at, so giving up counts as a failed
    // level even when it ends on the completed screen.
    ReportLevelFailed(HudLevelNumber());
    TJ::inst().StageFinish();
    HideReviveScreen();
    // One star is enough for the completed screen. With none, or without a HUD, a start over is
    // requested and the game over screen comes up.
    if (const Ref<UIProgressHandler> hud = Find<UIProgressHandler>(); hud && hud->GetStars() > 0) {
        Find<GamePlayHandler>()->ShowLevelCompletedScreen();
    } else {
        _eventManager->SendEnum(GenericGameEvents::StartOverRequest);
        ShowGameOverScreen();
    }
}

void CanvasPanelsUIHandler::HideReviveScreen() {
    Log::Info("HideReviveScreen");
    ResetGradient();
    Log::Info("HideReviveScreen");
    if (RevivePanel) RevivePanel->SetActive(false);
    Log::Info("HideReviveScreen");
}

void CanvasPanelsUIHandler::OnGameOver() {
    After(1, {this, &CanvasPanelsUIHandler::ActivateRestartButton});
    FadeInGradient();
}

void CanvasPanelsUIHandler::ShowGameOverScreen() {
    GameOverPanel->SetActive(true);
    YuansHTPanel::SetYuans(true);
}

void CanvasPanelsUIHandler::HideFailureScreens() {
    // The gradient also serves the completed screen, so it is left alone unless one of the failure
    // screens is showing.
    if (!RevivePanel->IsActive() && !GameOverPanel->IsActive()) return;
    RevivePanel->SetActive(false);
    GameOverPanel->SetActive(false);
    _gradientFadeTween.Kill();
    ResetGradient();
    YuansHTPanel::SetYuans(false);
}

// Level completed

Node& CanvasPanelsUIHandler::CompletedScreen() const {
    // Either screen can be returned, so both need the node paths that the callers look up in them.
    return AreBonusLevelsOn() ? *LevelCompletedCanvasBonusProgression : *LevelCompletedCanvas;
}

void CanvasPanelsUIHandler::OnLevelCompleted(const LevelCompletedEvent& event) {
    After(0.1f, {this, &CanvasPanelsUIHandler::ActivateRestartButton});
    FadeInGradient();

    const Node& screen = CompletedScreen();
    std::array<Ref<Node>, MaxStars> stars;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // The node names count from 1, so index 0 belongs to Star_Animated_1.
        stars[i] = screen.Find(Format("Window/Top/Results/Stars/Star_Animated_{0}/Star", i + 1));
        // All stars are hidden first, since an earlier level may have left some showing;
        // RevealStars then gets the number earned.
        stars[i]->SetActive(false);
    }
    const bool perfect = event.Stars == MaxStars;
    screen.Find("Window/Emoji_Smile_Anim")->SetActive(!perfect);
    screen.Find("Window/Emoji_Happy_Anim")->SetActive(perfect);
    // ActivateRestartButton enables only the button component, so a node hidden here stays hidden
    // after its timer has run.
    if (perfect) screen.Find(RestartButtonPath)->SetActive(false);
    StartRoutine(RevealStars(stars, event.Stars, _audio));
}

void CanvasPanelsUIHandler::ActivateRestartButton() {
    // A missing node or component throws EmptyRefError when it is used. It is caught so that a
    // screen without the button costs no more than a log entry.
    try {
        CompletedScreen()
            .Find(RestartButtonPath)
            ->Get<Ferrobin::Framework::UI::GameButton>()
            ->SetEnabled(true);
    } catch (const EmptyRefError& error) {
        Log::Error("Couldn't activate restart button: {0}", error.what());
    }
}

void CanvasPanelsUIHandler::ShowLevelCompletedCanvas() {
    // The shop may still be open when the level ends. Closing it also reactivates this node and
    // its raycaster.
    CloseKnifeShop();
    if (!AreBonusLevelsOn()) return LevelCompletedCanvas->SetActive(true);

    UiRect::Of(*SettingsButton).SetAnchoredPosition(SettingsButtonAtLevelEnd);
    Log::Info("结算关卡:{0} --Getcash:{1}--AllMoney:{2}--Money{3}", LevelNumber(), GamePort::Get().IsCashOn(),
              HongBaoConfigData::AllMoney(), CashLimit);
    LevelCompletedCanvasBonusProgression->SetActive(true);
    // The kit is out of use when its cash switch is off or its balance has reached the limit; no
    // envelope is opened then.
    if (!IsKitInUse()) return YuansHTPanel::SetYuans(true);

    // Both conditions must hold: a new person at level 2 gets GROUP::LEVEL, and so does a
    // returning one at level 1.
    const bool newPlayer = LevelNumber() == 1 && HongBaoConfigData::GetNewPerson();
    if (newPlayer) Log::Info("打开新人红包");
    GamePort::Get().OpenLevelEnvelope(newPlayer ? GROUP::NEWPERSON : GROUP::LEVEL);
}

void CanvasPanelsUIHandler::SkipBonusLevel() {
    ReportLevelFinished(LevelNumber());
    TJ::inst().StageFinish();
    // No callback is passed, so the bonus progress is reset without waiting for the outcome of the
    // advert.
    Zt::ADManager::Instance().OpenAd("level_win");
    Find<BonusLevelHandler>()->SetNextBonusLevelAndResetProgress();
}

void CanvasPanelsUIHandler::ActivateBonusLevel() {
    // LevelManager asks the bonus handler what to place when it loads, so the bonus has to be
    // started before the request to continue is sent.
    Find<BonusLevelHandler>()->PlayBonusLevel();
    _eventManager->SendEnum(GenericGameEvents::ContinueGameRequest);
}
