/*
 * Swaps levels within the running scene: the old one is destroyed, the new one is built from its
 * template, and its index is saved for the next start. The list of levels decides which template
 * an index means, so the index may lie past the list's end.
 */
#pragma once

#include <memory>

#include "framework/progress/levels_config.h"
#include "framework/save/save_system.h"

namespace Ferrobin::Framework {

/// Places one level at a time from a list of templates, and saves the index that was asked for.
template <class T>
class LevelLoaderPrefab : public ILevelLoader<T> {
public:
    LevelLoaderPrefab(std::shared_ptr<ILevelsConfig<T>> levels, ISaveSystem& save)
        : saveSystem(save), config(std::move(levels)) {}

    int LastLoadedLevel() const override { return saveSystem.GetValue(lastLoadedLevelKey, 0); }
    void SetLastLoadedLevel(int levelIndex) { saveSystem.SetValue(lastLoadedLevelKey, levelIndex); }

    Ref<T> LoadLevel(int levelIndex, const Listener<const std::string&>& sceneLoadedCallback = {}) override {
        // Emptied first, so that a lookup that throws does not leave the member referring to a
        // destroyed level.
        if (const Ref<T> previous = std::exchange(instantiatedLevel, {})) previous->GetNode().Destroy();
        const Node& root = Instantiate((*config)[levelIndex]);
        instantiatedLevel = root.Get<T>();
        // Saved before the callback, which can therefore already read the new index.
        SetLastLoadedLevel(levelIndex);
        sceneLoadedCallback(root.Name());
        return instantiatedLevel;
    }

private:
    ISaveSystem& saveSystem;
    std::shared_ptr<ILevelsConfig<T>> config;
    Ref<T> instantiatedLevel;
};

}  // namespace Ferrobin::Framework
