/*
 * Destroys the node that entered and then, if there is an event service, sends
 * SpliceDestroyedEvent.
 */
#include "game/pieces/bounds_checker.h"

#include "game/framework_names.h"
#include "game/level/game_events.h"

void BoundsChecker::OnTriggerEnter2D(Collider2D& other) {
    other.GetNode().Destroy();
    IEventManager* events = nullptr;
    if (TryGetService(events)) events->Send(SpliceDestroyedEvent());
}
