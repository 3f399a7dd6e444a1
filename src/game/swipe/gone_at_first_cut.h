#pragma once

#include "engine/scene/node.h"
#include "game/framework_names.h"
#include "game/level/game_events.h"

/// Destroys its node once the player has made a cut: for a hint that is no longer needed then.
class GoneAtFirstCut : public Component {
private:
    void OnStart() override {
        IEventManager* events = nullptr;
        if (!TryGetService(events)) return;
        events->Connect<CutEvent>({this, [this](const CutEvent&) { GetNode().Destroy(); }});
    }
};
