/*
 * Shows or hides the debug button and the contact address once at start, and loads the debug scene
 * on top of the running one on request.
 */
#include "game/devtools/debug_cohort.h"

#include "engine/scene/scenes.h"
#include "game/scene_names.h"
#include "game/screens/quit_ui.h"
#include "services/sdk/core_manager.h"

void DebugCohort::OnStart() {
    DebugButton->SetActive(QuitUI::IsDebug());
    const std::string channel = Qm::CoreManager::Instance().GetChannel();
    email->SetActive(channel == "vivo" || channel == "huaweisd");
}

void DebugCohort::CheckDebugCohort() {
    Scenes::LoadAdditive(DebugSceneName);
}
