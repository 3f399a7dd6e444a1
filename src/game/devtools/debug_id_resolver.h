#pragma once

#include "engine/core/ref.h"
#include "framework/events/app_events.h"

namespace Ferrobin {

class IEventManager;

namespace Framework {

/// For as long as it lives, copies the generated user id into the `DebugOptions`.
class DebugIdResolver : public Tracked {
public:
    explicit DebugIdResolver(IEventManager& eventManager);

private:
    void UpdatePlayerId(const Ferrobin::Events::OnCustomUserIdGenerated& event);
};

}  // namespace Framework
}  // namespace Ferrobin
