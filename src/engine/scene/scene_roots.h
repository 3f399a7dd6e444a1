#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

/// The hidden nodes that own the top of each loaded scene. For the engine only.
class SceneRoots {
public:
    /// Where new nodes go: the additive scene that is being built, or else the main scene.
    static Node& Current();
    static Node& Persistent();
    /// The main scene, the surviving nodes, then the additive scenes.
    static std::vector<Node*> All();

    static bool HasAdditive(std::string_view name);
    static void BuildAdditive(const std::string& name, const std::function<void()>& build);

    // Each of these destroys at once, hooks included.
    static void UnloadAdditive(std::string_view name);
    static void UnloadAllButPersistent();
    static void UnloadEverything();

private:
    static std::vector<std::unique_ptr<Node>>& Roots();
};
