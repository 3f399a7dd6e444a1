/*
 * Turns each misuse that the bus's Connect and Disconnect templates detect into a log warning.
 * Handler and event arrive as finished text, so nothing here depends on an event's type.
 */
#include "framework/events/event_manager.h"

#include "engine/core/log.h"

namespace Ferrobin::Framework {

void EventManager::Warn(Misuse misuse, const std::string& handler, const std::string& event) {
    // Handler is {0} and event is {1} in each pattern, so a new pattern must keep that order.
    const auto warn = [&](std::string_view pattern) { Log::Warning(pattern, handler, event); };
    switch (misuse) {
        case Misuse::RecordConnectedTwice:
            return warn("Delegate {0} for event {1} already connected to EventManager!");
        case Misuse::RecordNotConnected:
            return warn(
                "Trying to remove delegate {0} for event {1} which was not connected to EventManager!");
        case Misuse::KeyConnectedTwice: return warn("Target {0} already connected for event handler {1}!");
        case Misuse::KeyUnknown: return warn("Trying to disconnect {0} from nonexistent simple event {1}");
        case Misuse::KeyNotConnected:
            return warn("Trying to remove target from {0} which is not connected to event handler {1}!");
    }
}

}  // namespace Ferrobin::Framework
