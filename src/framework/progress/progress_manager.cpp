/*
 * Holds the current level with its progress and range, and tells the event bus when they change.
 * `InitProgress` sets up a level and must come first, since resets and record keys depend on what
 * it stores. Records are kept per level in the save store, and `SetProgress` does not update them.
 */
#include "framework/progress/progress_manager.h"

#include "engine/core/format.h"
#include "framework/events/event_manager.h"
#include "framework/events/level_events.h"
#include "framework/save/save_system.h"

namespace Ferrobin::Framework {
namespace {

constexpr const char* levelProgressRecordKey = "levelProgressRecord";

}  // namespace

void ProgressManager::InitProgress(int level, float min, float max) {
    currentProgress = min;
    currentLevel = level;
    minProgress = min;
    maxProgress = max;
    // Needs `currentLevel` to be set already, because the record's key is built from it.
    BeginMatch();
    eventManager.Send(Events::OnLevelChanged(level));
    AnnounceProgress();
}

void ProgressManager::ResetProgress() {
    // Goes back to the start of the range but keeps the level and its limits.
    SetProgress(minProgress);
    BeginMatch();
}

void ProgressManager::SetProgress(float progress) {
    currentProgress = progress;
    AnnounceProgress();
}

std::string ProgressManager::ThisLevelProgressRecordKey() const {
    // Level 3 gives "levelProgressRecord3".
    return levelProgressRecordKey + ToText(currentLevel);
}

bool ProgressManager::HasLevelProgressRecord() const {
    return saveSystem.HasKey(ThisLevelProgressRecordKey());
}

float ProgressManager::LevelProgressRecord() const {
    // A level without a record reads as no progress: the lower end of the current range.
    return saveSystem.GetValue(ThisLevelProgressRecordKey(), minProgress);
}

void ProgressManager::SetLevelProgressRecord(float record) {
    saveSystem.SetValue(ThisLevelProgressRecordKey(), record);
}

void ProgressManager::BeginMatch() {
    recordBeatedInCurrentMatch = false;
    currentLevelRecordExisted = HasLevelProgressRecord();
}

void ProgressManager::AnnounceProgress() {
    eventManager.Send(Events::OnLevelProgress(currentProgress, minProgress, maxProgress));
}

}  // namespace Ferrobin::Framework
