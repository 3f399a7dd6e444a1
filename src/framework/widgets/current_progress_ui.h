#pragma once

#include "framework/events/level_events.h"
#include "framework/progress/progress_manager.h"
#include "framework/widgets/event_bound_widget.h"

class Label;
class UiRect;

namespace Ferrobin::Framework::UI {

/// A marker that travels along a bar between this level's number and the next.
class CurrentProgressUI : public EventBoundWidget {
public:
    Ref<Label> currentLevel;
    Ref<Label> nextLevel;
    Ref<UiRect> horizontalLine;
    /// A child of the bar, with its pivot on its left edge.
    Ref<UiRect> progressMarker;

private:
    void FetchServices() override;
    void BindEvents() override;
    void Refill() override;

    void SetLevels(const Events::OnLevelChanged& event);
    void SetMarker(const Events::OnLevelProgress& event);

    IProgressManager* progressManager = nullptr;
};

}  // namespace Ferrobin::Framework::UI
