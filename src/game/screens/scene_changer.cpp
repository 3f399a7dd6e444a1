/*
 * Reports that the game is on show, adds one to the saved count of starts, and offers a timed way
 * into the gameplay scene.
 */
#include "game/screens/scene_changer.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scenes.h"
#include "game/scene_names.h"
#include "services/sdk/tj_manager.h"
#include "services/stores/progress_keys.h"

namespace {

constexpr float OpeningSeconds = 5.5f;

}  // namespace

Routine SceneChanger::Open() {
    co_await Seconds(OpeningSeconds);
    Scenes::Load(GameplaySceneIndex);
}

void SceneChanger::OnCreate() {
    Log::Info("上报Tj-Game_show");
    Qm::TjManager::Instance().TJCustomEvent("game_show");
    Log::Info("开始游戏");
    const int starts = Prefs::GetInt(StartCountKey);
    // At the largest int the count stays put, since one more would overflow.
    if (starts < std::numeric_limits<int>::max()) Prefs::SetInt(StartCountKey, starts + 1);
}
