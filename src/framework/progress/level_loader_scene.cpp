#include "framework/progress/level_loader_scene.h"

#include "engine/scene/scenes.h"

namespace Ferrobin::Framework {

LevelLoaderScene::LevelLoaderScene(ISaveSystem& saveSystem) : _saveSystem(saveSystem) {
    Scenes::OnLoaded().Add({this, &LevelLoaderScene::OnSceneLoaded});
}

int LevelLoaderScene::LastLoadedLevel() const {
    return _saveSystem.GetValue(LastLoadedLevelKey, 0);
}

void LevelLoaderScene::SetLastLoadedLevel(int levelIndex) {
    _saveSystem.SetValue(LastLoadedLevelKey, levelIndex);
}

bool LevelLoaderScene::LoadLevel(int levelIndex, const Listener<const std::string&>& sceneLoadedCallback) {
    Scenes::Load(levelIndex);
    _sceneLoadedCallbacks.Add(sceneLoadedCallback);
    return true;
}

void LevelLoaderScene::OnSceneLoaded(const std::string& name) {
    std::exchange(_sceneLoadedCallbacks, {})(name);
}

}  // namespace Ferrobin::Framework
