#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "game/framework_names.h"
#include "game/level/game_events.h"

class Animator;
class AudioPlayerManager;
class BonusLevelHandler;
class Camera;
class CanvasPanelsUIHandler;
class CheerTextHandler;
class CurrencyHandler;
class HingeJoint2D;
class JuicePouringHandler;
class LevelManager;
class UIProgressHandler;
struct Slice;

/// The rewarded advert that pays for a revive, and the saved switch that allows the offer.
inline constexpr const char* ReviveAdvert = "level_fail_tkvo";
inline constexpr const char* ReviveKey = "REVIVE";
/// Saved as true from a restart until the level has been placed again.
inline constexpr const char* RestartKey = "RESTART";

/// A stored level index as the game uses it: a negative one reads as 0, and one so large that its level
/// number (index + 1) would not fit reads as the last that does.
int PlayableLevelIndex(int stored);

/// The rules of one level: it counts cuts, turns reported areas into progress, and decides and stages the
/// end (level_end.cpp). Every way out of a level reloads the scene.
class GamePlayHandler : public Component {
public:
    static inline GameStateEnum GameState = GameStateEnum::Paused;
    /// Of the object that the player cut last; empty when it carried no piece data.
    static inline std::optional<Gradient> splashParticleGradientOfObjectBeingCut;

    /// Shown at a three-star end.
    Ref<Node> WinParticles;
    float ProgressToCompleteLevel = 0.96f;
    bool SlicableOutlinesEnable = false;
    bool CheerTextAfterCutEnabled = false;

    /// Pouring needs a `JuicePouringHandler` on this node. With neither input mode it runs by itself.
    bool PouringEnabled = false;
    bool JuicePouringByHolding = false;
    bool JuicePouringByTapping = false;
    float PouringTimeScale = 2;
    float PouringGravityModifier = 2;
    Ref<Animator> BlenderRenderAnimator;

    /// The button appears at the player's first cut.
    bool FastForwardEnabled = false;
    Ref<Node> FastForwardButton;

    /// Cuts follow the swipe's path rather than the line from press to release.
    bool UseSwipeSlicing = false;
    SwipeSlicingLimitEnum SwipeSlicingLimit = SwipeSlicingLimitEnum::NoLimit;

    /// The saved level index, from 0.
    int GetLevelNumber() const;
    /// Does nothing during a bonus level.
    void IncreaseLevelNumber();
    void DecreaseLevelNumber();
    /// The level has been completed and the saved index has moved on to the next.
    bool HasAdvancedLevel() const { return _advancedLevel; }

    /// Gives the level back to the player, also after it was won and poured.
    void RevivePlayer(int addMoves);
    void ShowLevelCompletedScreen();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void ConnectHandlers();
    void GameStarted();
    void TrackSwipeLimit();

    bool OnSliceEvent(const Slice& slice);
    bool OnJointCutEvent(HingeJoint2D& joint);
    void CountCut(int objectSliceCount);
    void PlayCutHaptics();
    Routine PlaySplashSound();
    void EnableSlicablesRotation();

    void OnUpdateProgress(const ProgressUpdatedEvent& event);
    void ObjectDestroyeByDestructorObject(const ObjectDestroyedEvent& event);
    void OnSpliceDestroyed(const SpliceDestroyedEvent& event);
    float CalculateProgress();
    void SetProgress(float progress);
    bool IsProgressComplete() const;
    Routine CheckSplices(bool overrideCheck);

    void OnLevelFailure(const LevelFailedEvent& event);
    Routine WaitForWinningCondition();
    Routine WaitForCompleteTimer();
    void GiveVerdict();
    bool MayOfferRevive() const;

    void SetLevelCompleted();
    Routine LevelCompleted();
    Routine Pour();
    Routine PourByTapping(Ref<JuicePouringHandler> pouring);
    Routine PourByHolding(Ref<JuicePouringHandler> pouring);
    Routine PourAutomatically(Ref<JuicePouringHandler> pouring);
    Routine TipBlender();
    void RestoreGravity();
    void UndoPouring();
    Routine LevelCompletedShowEndScreen();
    bool IsBonusLevel() const;
    void OnRestartRequested();
    void OnContinueGameRequested();

    double _cuttedArea = 0;
    double _destroyedArea = 0;
    double _totalArea = 0;
    int _cutCount = 0;
    /// A joint cut may count: once for a press, and not after a slice in that press.
    bool _countCut = false;
    /// Unscaled time of the player's last cut.
    double _sliceThresholdTime = 0;
    Vec3 _lastMousePos{0};

    bool _completed = false;
    bool _waiting = false;
    bool _reviveUsed = false;
    bool _restartRequested = false;
    bool _advancedLevel = false;
    float _completeTimer = 1;
    float _checkSplicesTimer = 0;
    /// The gravity to go back to, while the juice pours.
    std::optional<Vec2> _ordinaryGravity;

    IEventManager* _eventManager = nullptr;
    IProgressManager* _progressManager = nullptr;
    ISaveSystem* _saveSystem = nullptr;
    GenericLevelLoader* _levelLoader = nullptr;
    Ref<Camera> _camera;
    Ref<LevelManager> _levelManager;
    Ref<BonusLevelHandler> _bonusLevels;
    Ref<UIProgressHandler> _hud;
    Ref<CheerTextHandler> _cheerText;
    Ref<CanvasPanelsUIHandler> _screens;
    Ref<CurrencyHandler> _currency;
    Ref<AudioPlayerManager> _audio;
};
