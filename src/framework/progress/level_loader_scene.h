#pragma once

#include "framework/progress/level_loader.h"
#include "framework/save/save_system.h"

namespace Ferrobin::Framework {

/// Loads a whole scene for each level: the level index is the scene's. It does not save the index.
class LevelLoaderScene : public ILevelLoader<bool>, public Tracked {
public:
    explicit LevelLoaderScene(ISaveSystem& save);

    int LastLoadedLevel() const override;
    void SetLastLoadedLevel(int levelIndex);
    bool LoadLevel(int levelIndex, const Listener<const std::string&>& sceneLoadedCallback = {}) override;

private:
    void OnSceneLoaded(const std::string& name);

    ISaveSystem& saveSystem;
    Signal<const std::string&> sceneLoadedCallbacks;
};

}  // namespace Ferrobin::Framework
