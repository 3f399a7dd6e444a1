#pragma once

#include "game/framework_names.h"
#include "game/level/game_events.h"
#include "game/level/level_data.h"

class Image;
class Label;

enum class BonusLevelModeEnum { Levels, Stars };

inline constexpr const char* BonusLevelProgressKey = "BONUSLEVELPROGRESS";
inline constexpr const char* BonusLevelKey = "BONUSLEVEL";
inline constexpr const char* PlayBonusLevelKey = "PLAYBONUSLEVEL";

/// Keeps the saved progress towards the next bonus level, and shows it on the level-completed screen.
class BonusLevelHandler : public Component {
public:
    bool BonusLevelsEnabled = false;
    /// The progress earned by a level, or by a star.
    int BonusLevelIncreaseAmount = 1;
    BonusLevelModeEnum BonusLevelMode = BonusLevelModeEnum::Levels;
    int BonusAfterLevels = 20;
    LevelDataList BonusLevels;

    /// The bar's outline; its first child is the fill.
    Ref<Image> BonusProgressionImage;
    Ref<Label> ProgressionPercentageText;
    /// A full bar hides `ContinueButton`; any other hides the two buttons of the offer.
    Ref<Node> ContinueButton;
    Ref<Node> BonusLevelContinueButton;
    Ref<Node> NoThanksButton;
    /// Shown after every level.
    Ref<Node> BonusRevealEffect;
    Ref<Node> BonusLevelUnlocked;

    /// Goes on to the next level by itself after three stars.
    bool AutoContinueEnabled = false;
    float AutoContinueTimeOut = 3;

    bool IsCurrentLevelBonusLevel() const;
    /// The same while bonus levels are on.
    bool IsPlayingBonusLevel() const { return BonusLevelsEnabled && IsCurrentLevelBonusLevel(); }
    bool IsNextLevelBonusLevel() const;
    bool IsBonusLevelAvailable() const;

    /// The next level placed is the bonus level, until it is completed.
    void PlayBonusLevel();
    void SetNextBonusLevelAndResetProgress();
    /// Only a full bar is emptied.
    void ResetBonusLevelProgress();
    void AddBonusLevelProgress();

    int GetBonusLevelProgress() const;
    int GetBonusLevelNumber() const;
    /// 1 for a full bar.
    float GetBonusLevelProgressPercentage() const;
    const LevelData& GetBonusLevelData(int levelNumber) const;
    const LevelData& GetNextBonusLevelData() const;

    void AutoContinue();

    // Not used.
    void EnableNoThanksButton() {}

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void OnLevelCompleted(const LevelCompletedEvent& event);
    Ref<Image> FillImage() const;
    void SetImageFill(float from, float to);
    Routine AnimateProgressionText(int from, int to);

    ISaveSystem* _saveMan = nullptr;
    IEventManager* _evMan = nullptr;
};
