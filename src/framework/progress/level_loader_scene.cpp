/*
 * Turns the engine's scene-loaded signal into one-time callbacks: `LoadLevel` queues the caller's
 * listener, and `OnSceneLoaded` empties the queue.
 */
#include "framework/progress/level_loader_scene.h"

#include "engine/scene/scenes.h"

namespace Ferrobin::Framework {

LevelLoaderScene::LevelLoaderScene(ISaveSystem& save) : saveSystem(save) {
    Scenes::OnLoaded().Add({this, &LevelLoaderScene::OnSceneLoaded});
}

int LevelLoaderScene::LastLoadedLevel() const {
    return saveSystem.GetValue(lastLoadedLevelKey, 0);
}

void LevelLoaderScene::SetLastLoadedLevel(int levelIndex) {
    saveSystem.SetValue(lastLoadedLevelKey, levelIndex);
}

bool LevelLoaderScene::LoadLevel(int levelIndex, const Listener<const std::string&>& sceneLoadedCallback) {
    Scenes::Load(levelIndex);
    sceneLoadedCallbacks.Add(sceneLoadedCallback);
    return true;
}

void LevelLoaderScene::OnSceneLoaded(const std::string& name) {
    // The queue is swapped for an empty one before the calls, so a listener that loads another
    // level queues for that load and is not lost.
    std::exchange(sceneLoadedCallbacks, {})(name);
}

}  // namespace Ferrobin::Framework
