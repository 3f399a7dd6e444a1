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
    virtual void InitProgress(int currentLevel, float minProgress, float maxProgress) = 0;
    virtual void ResetProgress() = 0;
    /// Not clamped to the range.
    virtual void SetProgress(float currentProgress) = 0;
};

class ProgressManager : public IProgressManager {
public:
    ProgressManager(IEventManager& eventManager, ISaveSystem& saveSystem)
        : _eventManager(eventManager), _saveSystem(saveSystem) {}

    int CurrentLevel() const override { return _currentLevel; }
    float CurrentProgress() const override { return _currentProgress; }
    void InitProgress(int currentLevel, float minProgress, float maxProgress) override;
    void ResetProgress() override;
    void SetProgress(float currentProgress) override;

    std::string ThisLevelProgressRecordKey() const;
    bool HasLevelProgressRecord() const;
    float LevelProgressRecord() const;
    void SetLevelProgressRecord(float record);

private:
    void BeginMatch();
    void AnnounceProgress();

    IEventManager& _eventManager;
    ISaveSystem& _saveSystem;
    float _minProgress = 0;
    float _maxProgress = 0;
    int _currentLevel = 0;
    float _currentProgress = 0;

    // Not read.
    bool _recordBeatedInCurrentMatch = false;
    bool _currentLevelRecordExisted = false;
};

}  // namespace Ferrobin::Framework
