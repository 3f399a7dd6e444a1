#pragma once

#include "framework/events/event_manager.h"
#include "framework/events/service_locator.h"
#include "framework/progress/progress_manager.h"
#include "framework/save/save_system.h"
#include "framework/startup/game_initializer.h"
#include "framework/text/localization_manager.h"
#include "support/engine_test.h"

/// A running engine with the framework's services and the English texts, as after the first frame of the
/// gameplay scene. For suites that link the framework.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() {
        Node& startUp = Node::Create("StartUp");
        startUp.Add<Ferrobin::GameName::GameInitializer>();
        startUp.Add<LocalizationManager>();
        Step();
        TryGetService(events);
        TryGetService(save);
        TryGetService(progress);
    }

    Ferrobin::IEventManager* events = nullptr;
    Ferrobin::ISaveSystem* save = nullptr;
    Ferrobin::Framework::IProgressManager* progress = nullptr;
};
