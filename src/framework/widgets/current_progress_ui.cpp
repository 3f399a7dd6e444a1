/*
 * Keeps a level bar in step with the progress service: two labels show the current level and the
 * next, and a marker slides along the bar. `Refill` wraps the service's present values in event
 * records and hands them to the same handlers that live events reach, so both routes draw alike.
 */
#include "framework/widgets/current_progress_ui.h"

#include "engine/core/format.h"
#include "engine/ui/label.h"
#include "framework/events/service_locator.h"

namespace Ferrobin::Framework::UI {

void CurrentProgressUI::FetchServices() {
    TryGetService(progressManager);
}

void CurrentProgressUI::BindEvents() {
    Bind<Events::OnLevelProgress>({this, &CurrentProgressUI::SetMarker});
    Bind<Events::OnLevelChanged>({this, &CurrentProgressUI::SetLevels});
}

void CurrentProgressUI::Refill() {
    if (!progressManager) return;
    SetLevels(Events::OnLevelChanged(progressManager->CurrentLevel()));
    SetMarker(Events::OnLevelProgress(progressManager->CurrentProgress()));
}

void CurrentProgressUI::SetLevels(const Events::OnLevelChanged& event) {
    currentLevel->SetText(Format("LEVEL {0}", event.NewLevel));
    // Adding `1LL` makes the sum a long long, so a level at the top of int's range does not
    // overflow.
    nextLevel->SetText(ToText(event.NewLevel + 1LL));
}

void CurrentProgressUI::SetMarker(const Events::OnLevelProgress& event) {
    const Rect bar = horizontalLine->LocalRect();
    Vec3 position = progressMarker->GetNode().LocalPosition();
    // The marker's own width is taken off the travel to keep it inside the bar: from -100 to 100
    // with a marker 20 wide, progress 0.5 gives -100 + 0.5 * 180 = -10.
    position.x = bar.min.x + Clamp01(event.ProgressDecimal) * (bar.Width() - progressMarker->Width());
    progressMarker->GetNode().SetLocalPosition(position);
}

}  // namespace Ferrobin::Framework::UI
