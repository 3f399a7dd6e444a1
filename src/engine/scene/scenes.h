#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"

struct SceneDefinition {
    std::string name;
    /// Makes the scene's nodes with `Node::Create`. No hook runs until it returns.
    std::function<void()> build;
    /// Lists small jobs that fill caches. A background load does one a frame and reports them as progress.
    std::function<std::vector<std::function<void()>>()> warmUp;
};

/// A scene that is loading in the background.
struct BackgroundLoad {
    /// Where progress rests once the scene is ready and only its activation is missing.
    static constexpr float Ready = 0.9f;

    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

/// The scenes of the game. Every load and unload takes effect at the end of the frame; a name or index
/// that is not registered throws.
namespace Scenes {

/// A scene's index is its place in the order of registration.
void Register(SceneDefinition scene);
bool Exists(std::string_view name);
std::string NameAt(int index);

/// Replaces every loaded scene. Nodes kept across scenes stay.
void Load(int index);
void Load(std::string_view name);
std::shared_ptr<BackgroundLoad> LoadInBackground(int index);
std::shared_ptr<BackgroundLoad> LoadInBackground(std::string_view name);

/// Adds a scene to those loaded, unless it is there already.
void LoadAdditive(std::string_view name);
void Unload(std::string_view name);

/// The main scene; empty and -1 before the first load.
std::string ActiveName();
int ActiveIndex();
/// Game seconds since the main scene was loaded.
float TimeSinceLoad();

/// Raised with a scene's name after its create and enable hooks, before its starts.
Signal<const std::string&>& OnLoaded();

/// For the frame loop.
void ApplyRequests();

}  // namespace Scenes
