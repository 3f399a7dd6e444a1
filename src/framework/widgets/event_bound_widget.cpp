/*
 * Connects a widget's handlers while it is enabled and refills it at each enabling; `OnStart` runs
 * the first round itself, once the services are fetched.
 */
#include "framework/widgets/event_bound_widget.h"

#include "framework/events/service_locator.h"

namespace Ferrobin::Framework::UI {

void EventBoundWidget::OnStart() {
    TryGetService(eventManager);
    FetchServices();
    initialized = true;
    OnEnable();
}

void EventBoundWidget::OnEnable() {
    // An enabling that comes before `OnStart` is skipped, as no service has been fetched yet.
    if (!initialized) return;
    SetListening(true);
    Refill();
}

void EventBoundWidget::SetListening(bool listening) {
    // Set before `BindEvents`, because `Bind` reads it to choose between connecting and
    // disconnecting.
    _listening = listening;
    if (eventManager) BindEvents();
}

}  // namespace Ferrobin::Framework::UI
