/*
 * Serves the debug menu's buttons that switch scenes, lock or unlock the knives and wipe the saved
 * data, each by one call to the object in charge.
 */
#include "game/devtools/other_debug.h"

#include "engine/core/time.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/framework_names.h"
#include "game/knives/knife_unlock.h"
#include "game/scene_names.h"

namespace {

constexpr float CohortCheckInterval = 0.5f;

}  // namespace

void OtherDebug::OnFrame() {
    if (!_checkCohort) return;
    _timer += Time::Delta();
    if (_timer > CohortCheckInterval) _timer = 0;
}

void OtherDebug::OpenLevelEditor() {
    Scenes::Load(LevelEditorSceneName);
}

void OtherDebug::CloseMenu() {
    Scenes::Unload(DebugSceneName);
}

void OtherDebug::UnlockKnives() {
    // Inactive nodes are searched too, so the knives can be unlocked while the node that carries
    // KnifeUnlock is switched off.
    Find<KnifeUnlock>(Include::Inactive)->UnlockAndEnableAllKnives();
}

void OtherDebug::LockKnives() {
    Find<KnifeUnlock>(Include::Inactive)->LockAllKnives();
}

void OtherDebug::ResetSaveData() {
    if (ISaveSystem* save = nullptr; TryGetService(save)) save->RemoveAllData();
}
