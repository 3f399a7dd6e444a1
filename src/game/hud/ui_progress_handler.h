#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/framework_names.h"
#include "game/level/game_events.h"

class Animator;
class CheerTextHandler;
class Image;
class Label;

inline constexpr int MaxStars = 3;
inline constexpr int UnlimitedCuts = -1;

/// The level's HUD: its title, the progress meter with its stars, and the cuts, time or distance left. It
/// says how many stars the progress is worth, and sends `LevelFailedEvent` when a limit runs out.
class UIProgressHandler : public Component {
public:
    /// The level on show, and whether it is a bonus level.
    static inline OnLevelChanged SkinData{0};
    static inline bool BonusState = false;

    /// Each meter holds "HorizontalLine/ProgressAmount", "HorizontalLine/ProgressText" and "Stars/Star1" to
    /// "Stars/Star3". The first child of a star is its lit picture.
    Ref<Node> TopProgressionMeter;
    Ref<Node> BottomProgressionMeter;
    bool UseProgressionMeterOnTop = true;
    float Star1Threshold = 0.5f;
    float Star2Threshold = 0.75f;
    float Star3Threshold = 0.96f;
    /// The fill and the stars read the progress through `ProgressCurve`.
    bool UseProgressCurve = false;
    Curve ProgressCurve;
    bool CheerTextOnProgressEnabled = false;

    Ref<Label> _currentLevel;
    Ref<Image> _infinteSymbol;
    /// Its parent is the whole cut counter, and carries an animator with the bool "Fail".
    Ref<Label> _cutsText;
    /// Its parent is the whole swipe-limit meter.
    Ref<Image> _timeLeftImage;
    float MaxTimeOnLevel = 10;
    float MaxDistanceOnLevel = 1000;

    void SetProgressionBarPosition(bool top);
    void EnableCheerTexts(bool enable);
    void ResetValues();

    /// The meter never goes back within a level.
    void SetProgress(float progress);
    float GetProgress() const { return _currentProgress; }
    int GetStars() const { return GetStars(_currentProgress); }
    int GetStars(float progress) const;
    /// Lights every star up to this count.
    void SetProgressStars(int stars);

    void SetMaxCuts(int maxCuts, bool IsBossLevel);
    void IncreaseMaxCuts(int amount);

    void SetSwipeSlicing(SwipeSlicingLimitEnum limit);
    void IncreaseTimeOrDistanceUsed(float amount);
    void RefillSwipeLimit();
    void SetTimeLeftFill();

    /// From 0, as the progress manager has it.
    int CurrentLevel() const { return _progressManager ? _progressManager->CurrentLevel() : 0; }

    // Not used.
    void SetStarLocations() {}
    void SetSkinPanel() {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void SetMarker(const OnLevelProgress& data) { SetProgress(data.ProgressDecimal); }
    void SetLevels(const OnLevelChanged& data);
    void SetCuts(const CutEvent& data);
    void ShowTitle(int level);
    void Cheer(float progress) const;
    void SetCutsWarning(bool warning);
    float SwipeAllowance() const;

    IEventManager* _eventManager = nullptr;
    IProgressManager* _progressManager = nullptr;
    Ref<CheerTextHandler> _cheerTextHandler;
    Ref<Animator> _cutsTextAnim;

    // Of the meter in use.
    Ref<Image> _progressAmount;
    Ref<Label> _progressAmountText;
    std::vector<Ref<Node>> Stars;

    Tween _progressTween;
    float _currentProgress = 0;
    bool _bossLevel = false;
    int _maxCutsOnLevel = 20;
    bool _swipeSlicingEnabled = false;
    SwipeSlicingLimitEnum _swipeModeLimit = SwipeSlicingLimitEnum::NoLimit;
    float _timeOrDistanceUsed = 0;
};

/// The level on the scene's HUD as logs and analytics count it, from 1; 0 without a HUD.
int HudLevelNumber();
