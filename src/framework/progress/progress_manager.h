#pragma once

#include <string>

namespace Ferrobin {
class IEventManager;
class ISaveSystem;
}  // namespace Ferrobin

namespace Ferrobin::Framework {

/// The current level and how far it has come, announced as `OnLevelChanged` and `OnLevelProgress`.
class IProgressManager {
public:
    virtual ~IProgressManager() = default;

    /// From 0.
    virtual int CurrentLevel() const = 0;
    /// As it was given, not as a fraction of the range.
    virtual float CurrentProgress() const = 0;
    virtual void InitProgress(int level, float min, float max) = 0;
    virtual void ResetProgress() = 0;
    /// Not clamped to the range.
    virtual void SetProgress(float progress) = 0;
};

class ProgressManager : public IProgressManager {
public:
    ProgressManager(IEventManager& events, ISaveSystem& save) : eventManager(events), saveSystem(save) {}

    int CurrentLevel() const override { return currentLevel; }
    float CurrentProgress() const override { return currentProgress; }
    void InitProgress(int level, float min, float max) override;
    void ResetProgress() override;
    void SetProgress(float progress) override;

    std::string ThisLevelProgressRecordKey() const;
    bool HasLevelProgressRecord() const;
    float LevelProgressRecord() const;
    void SetLevelProgressRecord(float record);

private:
    void BeginMatch();
    void AnnounceProgress();

    IEventManager& eventManager;
    ISaveSystem& saveSystem;
    float minProgress = 0;
    float maxProgress = 0;
    int currentLevel = 0;
    float currentProgress = 0;

    // Not read.
    bool recordBeatedInCurrentMatch = false;
    bool currentLevelRecordExisted = false;
};

}  // namespace Ferrobin::Framework
