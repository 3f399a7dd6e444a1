/*
 * Subscribes to the generated user id on construction, and copies the id and its type from the
 * event into the shared DebugOptions.
 */
#include "game/devtools/debug_id_resolver.h"

#include "framework/events/event_manager.h"
#include "framework/events/service_locator.h"
#include "game/devtools/debug_options.h"

namespace Ferrobin::Framework {

using Ferrobin::Events::OnCustomUserIdGenerated;

DebugIdResolver::DebugIdResolver(IEventManager& eventManager) {
    eventManager.Connect<OnCustomUserIdGenerated>({this, &DebugIdResolver::UpdatePlayerId});
}

void DebugIdResolver::UpdatePlayerId(const OnCustomUserIdGenerated& event) {
    DebugOptions& options = DebugOptions::Current();
    options.PlayerId = event.UserId;
    options.PlayerIdType = event.CustomUserIdType;
    // Stays the last step, so that no member is used after the locator has been handed this
    // object.
    ServiceLocator::Instance().RemoveFromNonDestroyable(this);
}

}  // namespace Ferrobin::Framework
