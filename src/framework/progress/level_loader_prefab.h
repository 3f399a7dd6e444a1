#pragma once

#include <memory>

#include "framework/progress/levels_config.h"
#include "framework/save/save_system.h"

namespace Ferrobin::Framework {

/// Places one level at a time from a list of templates, and saves the index that was asked for.
template <class T>
class LevelLoaderPrefab : public ILevelLoader<T> {
public:
    LevelLoaderPrefab(std::shared_ptr<ILevelsConfig<T>> config, ISaveSystem& saveSystem)
        : _saveSystem(saveSystem), _config(std::move(config)) {}

    int LastLoadedLevel() const override { return _saveSystem.GetValue(LastLoadedLevelKey, 0); }
    void SetLastLoadedLevel(int levelIndex) { _saveSystem.SetValue(LastLoadedLevelKey, levelIndex); }

    Ref<T> LoadLevel(int levelIndex, const Listener<const std::string&>& sceneLoadedCallback = {}) override {
        if (const Ref<T> previous = std::exchange(_instantiatedLevel, {})) previous->GetNode().Destroy();
        const Node& root = Instantiate((*_config)[levelIndex]);
        _instantiatedLevel = root.Get<T>();
        SetLastLoadedLevel(levelIndex);
        sceneLoadedCallback(root.Name());
        return _instantiatedLevel;
    }

private:
    ISaveSystem& _saveSystem;
    std::shared_ptr<ILevelsConfig<T>> _config;
    Ref<T> _instantiatedLevel;
};

}  // namespace Ferrobin::Framework
