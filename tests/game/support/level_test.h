#pragma once

#include <string>

#include "content/world/gameplay_world.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/framework_names.h"
#include "game/hud/ui_progress_handler.h"
#include "game/level/game_play_handler.h"
#include "standins/phone/stand_in_phone.h"
#include "support/engine_test.h"

class SlicableData;

/// The real gameplay scene with the cash layer off, playing a level of the test's own. Points are in world
/// space.
class LevelTest : public EngineTest {
protected:
    /// An orange of area 13.7 that hangs over the blender; the rope runs from y = 6.2 to about 4.3.
    static constexpr const char* HangingOrange =
        R"({"fruits": [{"kind": "orange", "at": [0, 2.4], "ropes": [[0, 6.2]]}]})";

    LevelTest();
    ~LevelTest() override { engine.reset(); }

    // What the next load of the scene is built from. The level is also the only bonus level.
    GameplayOptions options{.pouring = PouringMode::None};
    std::string level = HangingOrange;
    /// Runs once the scene has been assembled, before any of its hooks.
    std::function<void()> addToScene = [] {};

    /// Loads the scene and presses its start button.
    void Start();
    void Swipe(Vec2 from, Vec2 to);
    void CutRope() { Swipe({-1, 5.4f}, {1, 5.4f}); }
    /// A square piece of fruit that is not part of the level's file.
    SlicableData& AddPiece(float area, Vec2 position);

    /// Fails the test after 30 s.
    void StepUntil(const std::function<bool()>& condition);
    /// Whether a press would reach a control whose path ends so.
    bool CanTap(std::string_view path) const;
    /// Waits for the control and presses it.
    void Tap(std::string_view path);
    static Vec2 OnScreen(Vec2 point);

    /// Collects the events of a type from now on.
    template <class Event>
    std::shared_ptr<std::vector<Event>> Record() {
        auto record = std::make_shared<std::vector<Event>>();
        events->Connect<Event>(
            {Owner::Process(), [record](const Event& event) { record->push_back(event); }});
        return record;
    }

    static UIProgressHandler& Hud() { return *Find<UIProgressHandler>(); }
    static GameStateEnum State() { return GamePlayHandler::GameState; }
    int SavedLevel() const { return save->GetValue(lastLoadedLevelKey, 0); }

    GameplayWorld world;
    IEventManager* events = nullptr;
    ISaveSystem* save = nullptr;
    IProgressManager* progress = nullptr;
    StandInPhone phone;

private:
    void BuildScene();
};
