#pragma once

#include <memory>
#include <string>

#include "engine/scene/template.h"
#include "framework/progress/game_config.h"
#include "framework/progress/levels_config.h"

namespace Ferrobin {
class ICustomUserIdManager;
class IEventManager;
class ISaveSystem;
namespace Framework {
class CanvasManager;
class IProgressManager;
class IScoreManager;
}  // namespace Framework
}  // namespace Ferrobin

namespace Ferrobin::GameName {

/// Builds and registers the framework's services, once a process. Put it first in its scene: other
/// components fetch the services when they are created. Every field may be left empty.
class GameInitializer : public Component {
public:
    Framework::GenericLevelsConfig genericLevelsConfig;
    Ref<Framework::CanvasManager> canvasManager;
    /// Its root carries an `AppearingUIElement`.
    Template textAppearPrefab;

    // Not read.
    std::string configFilesPath;
    Framework::GenericGameConfig genericGameConfig;
    bool initializeAnalytics = true;
    bool initializeAds = false;
    bool initializeNotifications = false;

private:
    void OnCreate() override;
    void OnStart() override;

    void CreateServices();
    void FetchServices();

    static inline bool initialized = false;

    std::shared_ptr<ICustomUserIdManager> customUserIdManager;
    IEventManager* _evMan = nullptr;
    Framework::IProgressManager* _progMan = nullptr;
    ISaveSystem* _saveSystem = nullptr;
    Framework::ILevelLoader<Framework::GenericLevel>* _levelLoader = nullptr;
    Framework::IScoreManager* _scoreManager = nullptr;
};

}  // namespace Ferrobin::GameName
