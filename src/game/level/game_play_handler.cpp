/*
 * Runs one level from scene start to the decision that it is over. Once services, screens and
 * events are connected, a short delay passes before the level is placed. Slice callbacks then
 * count cuts and send CutEvent, while area events add to the totals from which progress is worked
 * out. CheckSplices judges the result, at intervals during play and after a piece is destroyed,
 * and hands over to SetLevelCompleted or OnLevelFailure. Game state, splash gradient, time scale
 * and gravity are global and outlive the scene, so OnStart sets the first three and OnDestroy puts
 * gravity back.
 */
#include "game/level/game_play_handler.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/slicing/slice_events.h"
#include "game/effects/audio_player_manager.h"
#include "game/hud/cheer_text_handler.h"
#include "game/hud/ui_progress_handler.h"
#include "game/knives/currency_handler.h"
#include "game/level/bonus_level_handler.h"
#include "game/level/level_manager.h"
#include "game/level/physics_steps.h"
#include "game/pieces/enable_slice_rotation.h"
#include "game/pieces/slicable_data.h"
#include "game/scene_names.h"
#include "game/screens/canvas_panels_ui_handler.h"

namespace {

constexpr float LevelStartDelay = 0.05f;
constexpr float WinTestInterval = 0.5f;
/// Straight cuts closer together than this belong to one swipe.
constexpr double SameSwipeSeconds = 0.1;
constexpr float CutHapticsDelay = 0.13f;
constexpr float SplashSoundDelay = 0.1f;
constexpr float DistanceUnitsPerWorldUnit = 0.1f;
constexpr float OnScreenAreaWeight = 0.99f;
/// Each piece that leaves during the fail wait prolongs it.
constexpr float WaitPerLeavingPiece = 0.5f;
constexpr float LongestCompleteTimer = 2.5f;

/// Of the pieces whose area has not been reported yet.
float AreaOnScreen() {
    double area = 0;
    for (const Ref<SlicableData>& piece : FindAll<SlicableData>()) {
        // Counted pieces are already in the cut or destroyed totals; adding them here would count
        // their area twice.
        if (!piece->IsCounted()) area += AreaOf(piece->GetNode()).value_or(0);
    }
    return static_cast<float>(area);
}

}  // namespace

int PlayableLevelIndex(int stored) {
    return std::clamp(stored, 0, std::numeric_limits<int>::max() - 1);
}

void GamePlayHandler::OnStart() {
    _camera = Camera::Main();
    _cheerText = Find<CheerTextHandler>();
    _audio = Find<AudioPlayerManager>();
    _screens = Find<CanvasPanelsUIHandler>();
    if (FastForwardButton) FastForwardButton->SetActive(false);

    Time::SetScale(1);
    Time::SetFixedStep(PhysicsSteps::Normal);
    GameState = GameStateEnum::Playing;
    // Being static, the gradient would otherwise still hold the colours of the previous level's
    // last cut.
    splashParticleGradientOfObjectBeingCut.reset();

    _levelManager = Find<LevelManager>();
    _bonusLevels = Find<BonusLevelHandler>();
    TryGetService(_eventManager);
    TryGetService(_progressManager);
    TryGetService(_saveSystem);
    TryGetService(_levelLoader);
    ConnectHandlers();

    if (WinParticles) WinParticles->SetActive(false);
    _screens->ShowGamePlayCanvas();
    _hud = Find<UIProgressHandler>();
    _currency = Find<CurrencyHandler>();
    After(LevelStartDelay, {this, &GamePlayHandler::GameStarted});
}

void GamePlayHandler::OnDestroy() {
    // Leaving the scene in the middle of a pour would otherwise carry the stronger gravity into
    // the next level.
    RestoreGravity();
}

void GamePlayHandler::ConnectHandlers() {
    if (_eventManager) {
        _eventManager->Connect<ProgressUpdatedEvent>({this, &GamePlayHandler::OnUpdateProgress});
        _eventManager->Connect<ObjectDestroyedEvent>(
            {this, &GamePlayHandler::ObjectDestroyeByDestructorObject});
        _eventManager->Connect<SpliceDestroyedEvent>({this, &GamePlayHandler::OnSpliceDestroyed});
        _eventManager->Connect<LevelFailedEvent>({this, &GamePlayHandler::OnLevelFailure});
        _eventManager->Connect(GenericGameEvents::StartOverRequest,
                               {this, &GamePlayHandler::OnRestartRequested});
        _eventManager->Connect(GenericGameEvents::ContinueGameRequest,
                               {this, &GamePlayHandler::OnContinueGameRequested});
    }
    SliceEvents::OnSlice().Add(this, &GamePlayHandler::OnSliceEvent);
    SliceEvents::OnJointCut().Add(this, &GamePlayHandler::OnJointCutEvent);
}

void GamePlayHandler::GameStarted() {
    const int level = _levelLoader ? PlayableLevelIndex(_levelLoader->LastLoadedLevel()) : 0;
    _levelManager->LoadLevel(level, UseSwipeSlicing);
    if (UseSwipeSlicing) _hud->SetSwipeSlicing(SwipeSlicingLimit);
    if (_progressManager) _progressManager->InitProgress(level, 0, 1);
    _screens->UpdateShopIndicator();
    // Cleared after LoadLevel, so the flag still reads true while the level is being placed.
    if (_saveSystem) _saveSystem->SetValue(RestartKey, false);
    if (_eventManager) _eventManager->SendEnum(GenericGameEvents::GameLoaded);
}

void GamePlayHandler::OnFrame() {
    // Runs in every game state, because the fail wait depends on it while play is stopped. It
    // comes to rest just below zero.
    if (_completeTimer >= 0) _completeTimer -= Time::Delta();
    if (GameState == GameStateEnum::Playing) {
        _checkSplicesTimer += Time::Delta();
        if (_checkSplicesTimer > WinTestInterval) {
            _checkSplicesTimer = 0;
            StartRoutine(CheckSplices(true));
        }
        if (UseSwipeSlicing) TrackSwipeLimit();
    }
    if (Input::PointerPressed()) _countCut = true;
    if (Input::KeyHeld(Key::R)) Scenes::Load(GameplaySceneIndex);
}

void GamePlayHandler::TrackSwipeLimit() {
    if (!Input::PointerHeld()) return;
    const Vec3 position = _camera->ScreenToWorldPoint(Vec3(Input::PointerPosition(), 0));
    // The exchange stores the new position and measures from the old one. It must also run on the
    // frame of the press, whose distance is then dropped by the return below; otherwise the jump
    // from the end of the last swipe would use up the limit.
    const float moved = glm::distance(position, std::exchange(_lastMousePos, position));
    if (Input::PointerPressed()) return;

    if (SwipeSlicingLimit == SwipeSlicingLimitEnum::Distance) {
        _hud->IncreaseTimeOrDistanceUsed(moved * DistanceUnitsPerWorldUnit);
    } else if (SwipeSlicingLimit == SwipeSlicingLimitEnum::Time) {
        _hud->IncreaseTimeOrDistanceUsed(Time::Delta());
    }
}

bool GamePlayHandler::OnSliceEvent(const Slice& slice) {
    After(CutHapticsDelay, {this, &GamePlayHandler::PlayCutHaptics});
    // The haptics above answer any slice, but only those of the player's slicer go on to count as
    // cuts.
    if (!slice.slicer || slice.slicer->Tag() != Tags::PlayerSlicer) return true;

    const Ref<SlicableData> data = slice.target->Get<SlicableData>();
    splashParticleGradientOfObjectBeingCut.reset();
    if (data) {
        ++data->CutCount;
        splashParticleGradientOfObjectBeingCut = data->SplashParticleColors;
    }
    if (FastForwardEnabled && FastForwardButton) FastForwardButton->SetActive(true);
    if (data && CheerTextAfterCutEnabled && _cheerText)
        _cheerText->ShowText(1, slice.target->Position(), true);

    const double now = Time::Unscaled();
    // The window slides, because the time is stored even for a slice that is not counted. After a
    // cut at 10.00, slices at 10.05 and 10.12 both belong to the same swipe, as each is within 0.1
    // of the one before. Unscaled time keeps the window equally long during fast-forward. Swipe
    // slicing counts every slice.
    if (UseSwipeSlicing || now > _sliceThresholdTime + SameSwipeSeconds) {
        CountCut(data ? data->CutCount : 0);
        if (!UseSwipeSlicing && _audio) StartRoutine(PlaySplashSound());
    }
    // The same press may go on to cut a joint, which must not count as a second cut.
    _countCut = false;
    EnableSlicablesRotation();
    _sliceThresholdTime = now;
    return true;
}

bool GamePlayHandler::OnJointCutEvent(HingeJoint2D&) {
    Log::Info("Join cut");
    if (!_countCut) return true;
    NativePlugin::HapticImpact(Impact::Light);
    _countCut = false;
    // A rope must not splash with the juice of the fruit cut before it.
    splashParticleGradientOfObjectBeingCut.reset();
    CountCut(0);
    EnableSlicablesRotation();
    return true;
}

void GamePlayHandler::CountCut(int objectSliceCount) {
    ++_cutCount;
    if (_eventManager)
        _eventManager->Send(CutEvent{.CutCount = _cutCount, .ObjectSliceCount = objectSliceCount});
}

void GamePlayHandler::PlayCutHaptics() {
    NativePlugin::HapticImpact(Impact::Heavy);
}

Routine GamePlayHandler::PlaySplashSound() {
    co_await Seconds(SplashSoundDelay);
    _audio->PlaySplash();
}

void GamePlayHandler::EnableSlicablesRotation() {
    for (const Ref<EnableSliceRotation>& slicable : FindAll<EnableSliceRotation>())
        slicable->EnableRotation();
}

void GamePlayHandler::OnUpdateProgress(const ProgressUpdatedEvent& event) {
    _cuttedArea += event.Area;
    const float progress = CalculateProgress();
    SetProgress(progress);
    if (_currency) _currency->SetProgress(progress);
}

void GamePlayHandler::ObjectDestroyeByDestructorObject(const ObjectDestroyedEvent& event) {
    // Only stored here; the loss shows in the progress the next time it is calculated.
    _destroyedArea += event.Area;
}

void GamePlayHandler::OnSpliceDestroyed(const SpliceDestroyedEvent&) {
    // During the fail wait each leaving piece buys more time, within a cap: 0.4 becomes 0.9, while
    // 2.3 becomes 2.5 rather than 2.8. The lower bound of 0 guards against a timer that has run
    // far below zero.
    if (_waiting)
        _completeTimer = std::clamp(_completeTimer + WaitPerLeavingPiece, 0.0f, LongestCompleteTimer);
    StartRoutine(CheckSplices(false));
}

float GamePlayHandler::CalculateProgress() {
    // With 60 cut, 10 destroyed and 30 on screen, the total is 60 + 10 + 29.7 = 99.7 and progress
    // is about 0.60. Destroyed area stays in the total, so it lowers the progress that can still
    // be reached.
    _totalArea = _cuttedArea + _destroyedArea + AreaOnScreen() * OnScreenAreaWeight;
    // Also catches a total of 0, which would otherwise divide by zero below.
    if (_cuttedArea >= _totalArea) return 1;
    return static_cast<float>(1 - (_totalArea - _cuttedArea) / _totalArea);
}

void GamePlayHandler::SetProgress(float progress) {
    if (_progressManager) _progressManager->SetProgress(progress);
}

bool GamePlayHandler::IsProgressComplete() const {
    // Without a progress manager this is false, so the level can then end only once no pieces are
    // left.
    return _progressManager && _progressManager->CurrentProgress() >= ProgressToCompleteLevel;
}

Routine GamePlayHandler::CheckSplices(bool overrideCheck) {
    // The test looks at the level one frame after the request, so a completion in between is
    // noticed. The override lets the timed test go on even then; SetLevelCompleted and
    // OnLevelFailure both refuse to end a completed level again.
    co_await NextFrame();
    if (_completed && !overrideCheck) co_return;

    if (!Find<SlicableData>()) {
        // Destroyed area may have been added since progress was last set, so it is refreshed
        // before the stars are read.
        SetProgress(CalculateProgress());
        if (_hud->GetStars() > 0) {
            SetLevelCompleted();
        } else {
            OnLevelFailure({});
        }
    } else if (!_completed && IsProgressComplete()) {
        // A win at the threshold, say 0.97, is reported as a full bar before the end sequence
        // starts.
        SetProgress(1);
        _screens->CloseKnifeShop();
        SetLevelCompleted();
    }
}
