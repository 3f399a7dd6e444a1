/*
 * Fills in the level title and cut count from the level events, and can light the stars one by
 * one.
 */
#include "game/screens/level_completed_ui.h"

#include "engine/ui/label.h"
#include "game/hud/level_title.h"
#include "game/screens/star_reveal.h"

namespace Ferrobin::Framework::UI {

void LevelCompletedUI::OnStart() {
    if (IEventManager* events = nullptr; TryGetService(events)) {
        events->Connect<OnLevelChanged>({this, &LevelCompletedUI::SetLevel});
        events->Connect<LevelCompletedEvent>({this, &LevelCompletedUI::OnLevelCompleted});
    }
    // Events sent before this start were not heard, so the title is first set from the saved
    // progress.
    if (IProgressManager* progress = nullptr; TryGetService(progress)) SetLevelText(progress->CurrentLevel());
}

void LevelCompletedUI::SetLevelText(int level) {
    _levelText->SetText(LevelTitle(level));
}

void LevelCompletedUI::OnLevelCompleted(const LevelCompletedEvent& event) {
    _cutCountText->SetText(ToText(event.TotalCuts));
}

// Passes no audio player, so these stars appear without a chime.
Routine LevelCompletedUI::FillStars(int count) {
    return RevealStars({Star1Filled, Star2Filled, Star3Filled}, count);
}

}  // namespace Ferrobin::Framework::UI
