/*
 * Builds the save system, the event manager and the managers that depend on them, then publishes
 * them through the service locator. OnCreate builds only while the process-wide flag is unset but
 * fetches the service pointers for every instance; OnStart then generates the user id and sets the
 * flag. An instance created later, in another scene, therefore uses what is already registered.
 */
#include "framework/startup/game_initializer.h"

#include "engine/core/time.h"
#include "framework/events/event_manager.h"
#include "framework/events/service_locator.h"
#include "framework/progress/level_loader_prefab.h"
#include "framework/progress/progress_manager.h"
#include "framework/progress/score_manager.h"
#include "framework/save/save_system_json.h"
#include "framework/startup/app_state_reader.h"
#include "framework/startup/custom_user_id.h"
#include "framework/startup/session_tracker.h"
#include "framework/widgets/appearing_ui_element.h"
#include "framework/widgets/ui_element_spawner.h"

namespace Ferrobin::GameName {

using namespace Framework;

namespace {

constexpr int FramesPerSecond = 60;

}  // namespace

void GameInitializer::OnCreate() {
    Time::SetTargetFrameRate(FramesPerSecond);
    if (!initialized) CreateServices();
    FetchServices();
}

void GameInitializer::OnStart() {
    // The flag stays unset until the end of this method, so the instance that built the services
    // gets past this check. A later instance has no customUserIdManager to call.
    if (initialized) return;
    customUserIdManager->GenerateCustomUserId();
    initialized = true;
}

void GameInitializer::CreateServices() {
    Node& managers = Node::Create("Managers");
    managers.KeepAcrossScenes();

    const auto events = std::make_shared<EventManager>();
    // The `false` turns write limiting off, so the interval has no effect and each save goes to
    // the file.
    const auto save = std::make_shared<TolerantSaveSystem>("SaveData", false, 1.0f);
    // Constructing the tracker already counts a launch in `save`, so it must happen once a
    // process.
    const auto session = std::make_shared<SessionTracker>(*save);
    customUserIdManager = std::make_shared<CustomUserIdManager>(*events, *save);
    managers.Add<AppStateReader>();
    // The loader gets a copy of the config; later changes to the field do not reach it.
    const auto levels = std::make_shared<LevelLoaderPrefab<GenericLevel>>(
        std::make_shared<GenericLevelsConfig>(genericLevelsConfig), *save);
    const auto progress = std::make_shared<ProgressManager>(*events, *save);
    const auto score = std::make_shared<ScoreManager>(*events, *save);
    const auto spawner = std::make_shared<UI::GenericUIElementSpawner<UI::AppearingUIElement>>(
        textAppearPrefab, canvasManager, "Test");

    ServiceLocator& registry = ServiceLocator::Instance();
    // Services are registered under their interfaces, the types by which FetchServices looks them
    // up.
    registry.RegisterService<IEventManager>(events);
    registry.RegisterService<ISaveSystem>(save);
    registry.RegisterService<ISessionTracker>(session);
    registry.RegisterService<ILevelLoader<GenericLevel>>(levels);
    registry.RegisterService<IScoreManager>(score);
    registry.RegisterService<IProgressManager>(progress);
    registry.RegisterService<ICanvasManager>(canvasManager);
    registry.RegisterService<UI::IUIElementSpawner<UI::AppearingUIElement>>(spawner);
}

void GameInitializer::FetchServices() {
    TryGetService(_evMan);
    TryGetService(_saveSystem);
    TryGetService(_levelLoader);
    TryGetService(_scoreManager);
    TryGetService(_progMan);
}

}  // namespace Ferrobin::GameName
