#include "framework/progress/progress_manager.h"

#include "engine/core/format.h"
#include "framework/events/event_manager.h"
#include "framework/events/level_events.h"
#include "framework/save/save_system.h"

namespace Ferrobin::Framework {
namespace {

constexpr const char* LevelProgressRecordKey = "levelProgressRecord";

}  // namespace

void ProgressManager::InitProgress(int currentLevel, float minProgress, float maxProgress) {
    _currentProgress = minProgress;
    _currentLevel = currentLevel;
    _minProgress = minProgress;
    _maxProgress = maxProgress;
    BeginMatch();
    _eventManager.Send(Events::OnLevelChanged(currentLevel));
    AnnounceProgress();
}

void ProgressManager::ResetProgress() {
    SetProgress(_minProgress);
    BeginMatch();
}

void ProgressManager::SetProgress(float currentProgress) {
    _currentProgress = currentProgress;
    AnnounceProgress();
}

std::string ProgressManager::ThisLevelProgressRecordKey() const {
    return LevelProgressRecordKey + ToText(_currentLevel);
}

bool ProgressManager::HasLevelProgressRecord() const {
    return _saveSystem.HasKey(ThisLevelProgressRecordKey());
}

float ProgressManager::LevelProgressRecord() const {
    return _saveSystem.GetValue(ThisLevelProgressRecordKey(), _minProgress);
}

void ProgressManager::SetLevelProgressRecord(float record) {
    _saveSystem.SetValue(ThisLevelProgressRecordKey(), record);
}

void ProgressManager::BeginMatch() {
    _recordBeatedInCurrentMatch = false;
    _currentLevelRecordExisted = HasLevelProgressRecord();
}

void ProgressManager::AnnounceProgress() {
    _eventManager.Send(Events::OnLevelProgress(_currentProgress, _minProgress, _maxProgress));
}

}  // namespace Ferrobin::Framework
