// How `GamePlayHandler` ends a level: the fail wait, the pouring, the end screen and the ways out.

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/tween/animator.h"
#include "game/blender/juice_pouring_handler.h"
#include "game/effects/camera_movement_handler.h"
#include "game/effects/decorations_handler.h"
#include "game/hud/ui_progress_handler.h"
#include "game/knives/currency_handler.h"
#include "game/level/bonus_level_handler.h"
#include "game/level/double_time_tap.h"
#include "game/level/game_play_handler.h"
#include "game/pieces/slicable_data.h"
#include "game/scene_names.h"
#include "game/screens/canvas_panels_ui_handler.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/yuans_ht_panel.h"
#include "services/analytics/tj.h"

namespace {

// Also the grain of the waits: a win or a restart is noticed up to this much later.
constexpr float PollSeconds = 0.1f;
/// The least that falling pieces get before the verdict.
constexpr int FailWaitPolls = 15;
/// From the win to the camera's first move, and from that to the pouring.
constexpr float SettleSeconds = 1;
constexpr float ApproachSeconds = 0.6f;
constexpr float PourSeconds = 4.75f;
constexpr float SlowDownPerFrame = 0.02f;
constexpr float EndScreenDelay = 0.7f;

void ShowRestartButton(bool shown) {
    const Ref<Node> canvas = FindNode("GameCanvas");
    if (const Ref<Node> button = canvas ? canvas->Find("RightSideTop/RestartButton") : nullptr) {
        button->SetActive(shown);
    }
}

}  // namespace

void GamePlayHandler::OnLevelFailure(const LevelFailedEvent&) {
    // Several failure events can arrive for one level. The first starts the wait, and the rest are
    // dropped until RevivePlayer clears both flags.
    if (_completed || _waiting) return;
    GameState = GameStateEnum::Waiting;
    StartRoutine(WaitForWinningCondition());
}

Routine GamePlayHandler::WaitForWinningCondition() {
    const Ref<Node> slicer = FindNode("Slicer");
    if (!slicer) co_return;
    // No more cuts from here on; RevivePlayer switches the slicer back on.
    slicer->SetActive(false);
    // From now on OnSpliceDestroyed prolongs the timer. It also still runs the win test, which the
    // frame loop makes only while Playing, so a late piece can win the level during this wait.
    _waiting = true;

    co_await WaitForCompleteTimer();
    // Fifteen polls of 0.1 make 1.5 seconds, the whole wait if the timer has already run out and
    // no piece leaves. The timer is awaited again afterwards because pieces leaving meanwhile may
    // have raised it.
    for (int i = 0; i < FailWaitPolls && !_completed && !_restartRequested; ++i)
        co_await Seconds(PollSeconds);
    co_await WaitForCompleteTimer();

    if (!std::exchange(_restartRequested, false) && !_completed) GiveVerdict();
}

Routine GamePlayHandler::WaitForCompleteTimer() {
    while (_completeTimer > 0 && !_completed && !_restartRequested) co_await Seconds(PollSeconds);
}

void GamePlayHandler::GiveVerdict() {
    // One star is enough to win here, even with progress below ProgressToCompleteLevel.
    if (_hud->GetStars() > 0) {
        SetLevelCompleted();
    } else if (MayOfferRevive() && Zt::ADManager::Instance().IsAdReady(ReviveAdvert)) {
        YuansHTPanel::SetYuans(true);
        Log::Error("准备五步视频");
        _reviveUsed = true;
        _screens->ShowReviveScreen();
    } else {
        if (_eventManager) _eventManager->SendEnum(GenericGameEvents::GameOverRequest);
        _screens->ShowGameOverScreen();
    }
}

bool GamePlayHandler::MayOfferRevive() const {
    // The offer needs the saved switch, which reads as off when absent, is made once per scene
    // load, and makes sense only while a piece is left to cut.
    return _saveSystem && _saveSystem->GetValue(ReviveKey, false) && !_reviveUsed && Find<SlicableData>();
}

void GamePlayHandler::SetLevelCompleted() {
    GameState = GameStateEnum::Paused;
    // Once the end sequence has marked the level completed, further calls only pause the game, so
    // the sequence does not run twice.
    if (!_completed) StartRoutine(LevelCompleted());
}

Routine GamePlayHandler::LevelCompleted() {
    ShowRestartButton(false);
    _completed = true;
    // A piece that falls late can still win a level that has been given up.
    _screens->HideFailureScreens();
    // Fast-forward has to end before Pour sets its own time scale, since stopping it puts the
    // scale back to 1.
    if (const Ref<DoubleTimeTap> tap = Find<DoubleTimeTap>()) tap->StopDoubleTime();
    if (FastForwardButton) FastForwardButton->SetActive(false);

    if (PouringEnabled) co_await Pour();
    co_await LevelCompletedShowEndScreen();
}

Routine GamePlayHandler::Pour() {
    co_await Seconds(SettleSeconds);
    // Saved before it is changed, so that RestoreGravity can undo the change both after the pour
    // and when the scene is destroyed during it.
    _ordinaryGravity = Physics2D::Gravity();
    Physics2D::SetGravity(*_ordinaryGravity * PouringGravityModifier);
    Find<CameraMovementHandler>()->ActivateFirstMovement();
    co_await Seconds(ApproachSeconds);

    Time::SetScale(PouringTimeScale);
    const Ref<JuicePouringHandler> pouring = GetNode().Get<JuicePouringHandler>();
    if (JuicePouringByTapping) {
        co_await PourByTapping(pouring);
    } else if (JuicePouringByHolding) {
        co_await PourByHolding(pouring);
    } else {
        co_await PourAutomatically(pouring);
    }

    RestoreGravity();
    Find<DecorationsHandler>()->PlayDecorations();
    // Eases back to normal speed: from a scale of 2, steps of 0.02 take about 50 frames. The last
    // step can land slightly below 1, hence the exact value set after the loop.
    while (Time::Scale() > 1) {
        Time::SetScale(Time::Scale() - SlowDownPerFrame);
        co_await NextFrame();
    }
    Time::SetScale(1);
}

Routine GamePlayHandler::PourByTapping(Ref<JuicePouringHandler> pouring) {
    pouring->ActivateHolding(true, true);
    while (!pouring->Tapped()) co_await Seconds(PollSeconds);
    co_await TipBlender();
    co_await Seconds(0.1f);
    Find<CameraMovementHandler>()->ActivateSecondMovement();
    co_await Seconds(1);
}

Routine GamePlayHandler::PourByHolding(Ref<JuicePouringHandler> pouring) {
    pouring->ActivateHolding(true, false);
    // The player decides how long this lasts; each round gives one light tap, at uneven intervals
    // so that it feels like flowing liquid.
    while (!pouring->PouringStopped()) {
        NativePlugin::HapticImpact(Impact::Light);
        co_await Seconds(Random().Range(0.08f, 0.13f));
    }
    Find<CameraMovementHandler>()->ActivateSecondMovement();
    co_await Seconds(2);
}

Routine GamePlayHandler::PourAutomatically(Ref<JuicePouringHandler> pouring) {
    pouring->MoveColliderOff(true);
    co_await TipBlender();
    co_await Seconds(0.05f);
    Find<CameraMovementHandler>()->ActivateSecondMovement();
    co_await Seconds(0.15f);
}

Routine GamePlayHandler::TipBlender() {
    BlenderRenderAnimator->SetEnabled(true);
    // The random steps are subtracted from 4.75 seconds, which gives between 32 and 60 taps. The
    // last step may run over the end by less than 0.15 seconds.
    for (float left = PourSeconds; left > 0;) {
        const float step = Random().Range(0.08f, 0.15f);
        left -= step;
        NativePlugin::HapticImpact(Impact::Light);
        co_await Seconds(step);
    }
}

void GamePlayHandler::RestoreGravity() {
    if (_ordinaryGravity) Physics2D::SetGravity(*_ordinaryGravity);
    // Emptying the saved value makes another call harmless, such as the one from OnDestroy after a
    // finished pour.
    _ordinaryGravity.reset();
}

void GamePlayHandler::UndoPouring() {
    BlenderRenderAnimator->SetEnabled(false);
    // Requires the pouring component on this node, so RevivePlayer calls this only for a completed
    // level with pouring enabled.
    GetNode().Get<JuicePouringHandler>()->Reset();
    Find<DecorationsHandler>()->HideDecorations();
    Find<CameraMovementHandler>()->Rewind();
}

Routine GamePlayHandler::LevelCompletedShowEndScreen() {
    Log::Info("<<<<<<>>>>>>>>>>");
    _screens->CloseKnifeShop();
    const int stars = _hud->GetStars();
    if (stars == MaxStars && WinParticles) WinParticles->SetActive(true);
    Log::Info("Level completed: stars {0}, total area {1}, cutted area {2}, destroyed area {3}", stars,
              _totalArea, _cuttedArea, _destroyedArea);

    // A win with fewer than the maximum stars may also offer the revive, in place of the end
    // screen. The offer is used up even if no advert is ready, so a later end in this scene does
    // not try again.
    if (stars < MaxStars && MayOfferRevive()) {
        _reviveUsed = true;
        if (Zt::ADManager::Instance().IsAdReady(ReviveAdvert)) {
            Log::Error("准备五步视频");
            _screens->ShowReviveScreen();
            co_return;
        }
    }
    NativePlugin::HapticNotification(NativePlugin::HapticNotificationFeedback::Success);
    co_await Seconds(EndScreenDelay);
    ShowLevelCompletedScreen();
}

void GamePlayHandler::ShowLevelCompletedScreen() {
    // A refused revive comes here straight from the fail wait; no win test may end the level again.
    GameState = GameStateEnum::Paused;
    _completed = true;

    const int stars = _hud->GetStars();
    // Asked before the completion event goes out, because a bonus level counts as one only until
    // it is completed.
    const bool bonusLevel = IsBonusLevel();
    if (bonusLevel) {
        Log::Info("Bonus level completed");
    } else {
        // The saved index moves on before the event is sent, so a handler that reads it after
        // level index 4 already finds 5.
        IncreaseLevelNumber();
        _advancedLevel = true;
    }
    if (_eventManager) {
        _eventManager->Send(LevelCompletedEvent{.TotalCuts = _cutCount, .Stars = stars});
        _eventManager->SendEnum(GenericGameEvents::LevelCompleteRequest);
    }
    _screens->ShowLevelCompletedCanvas();
    if (_currency && _progressManager) {
        // A win at the threshold pays as a full bar: with the threshold at 0.96, a progress of
        // 0.97 is passed on as 1.
        _currency->SetProgress(IsProgressComplete() ? 1 : _progressManager->CurrentProgress());
        _currency->OnLevelComplete(bonusLevel);
    }
}

void GamePlayHandler::RevivePlayer(int addMoves) {
    // Must come before _completed is cleared below, as that flag tells whether there was a pour to
    // undo.
    if (_completed && PouringEnabled) UndoPouring();
    ShowRestartButton(true);
    _hud->IncreaseMaxCuts(addMoves);
    _hud->RefillSwipeLimit();
    GameState = GameStateEnum::Playing;
    // Both flags have to be cleared, or the next failure would be ignored and the revived level
    // could not be lost.
    _waiting = false;
    _completed = false;
    FindWithTag(Tags::Level)->Find("Slicer")->SetActive(true);
}

void GamePlayHandler::OnRestartRequested() {
    TJ::inst().RestartClick();
    TJ::inst().StageRestart();
    // Keeps a fail wait that is still running from giving its verdict.
    _restartRequested = true;
    if (_saveSystem) _saveSystem->SetValue(RestartKey, true);
    Scenes::Load(GameplaySceneIndex);
}

void GamePlayHandler::OnContinueGameRequested() {
    TJ::inst().StageContinue();
    Scenes::Load(GameplaySceneIndex);
}

bool GamePlayHandler::IsBonusLevel() const {
    return _bonusLevels && _bonusLevels->IsPlayingBonusLevel();
}

int GamePlayHandler::GetLevelNumber() const {
    // Others ask before this component has started.
    ISaveSystem* saveSystem = nullptr;
    return TryGetService(saveSystem) ? PlayableLevelIndex(saveSystem->GetValue(lastLoadedLevelKey, 0)) : 0;
}

void GamePlayHandler::IncreaseLevelNumber() {
    if (IsBonusLevel()) {
        Log::Info("This is bonus level. do not increase level number");
    } else if (_saveSystem) {
        // GetLevelNumber returns at most one less than the largest int, so adding 1 cannot
        // overflow.
        _saveSystem->SetValue(lastLoadedLevelKey, GetLevelNumber() + 1);
    }
}

void GamePlayHandler::DecreaseLevelNumber() {
    // The first level stays at index 0.
    if (_saveSystem) _saveSystem->SetValue(lastLoadedLevelKey, std::max(GetLevelNumber() - 1, 0));
}
