#pragma once

#include "engine/scene/component.h"

namespace Ferrobin {
class IEventManager;
}

/// Forwards the app's pause and quit notices to an event bus, once it has been given one.
class AppStateReader : public Component {
public:
    void Init(Ferrobin::IEventManager& events) { eventManager = &events; }

private:
    void OnPause(bool paused) override;
    void OnQuit() override;

    Ferrobin::IEventManager* eventManager = nullptr;
};
