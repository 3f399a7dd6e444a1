/*
 * Writes scores into a label, either from an event's new value or, on a refill, from the score
 * manager. `Refill` asks the subclass's `Score` which number to read, and each subclass binds the
 * events that carry that same number.
 */
#include "framework/widgets/score_labels.h"

#include "engine/core/format.h"
#include "engine/ui/label.h"
#include "framework/events/score_events.h"
#include "framework/events/service_locator.h"

namespace Ferrobin::Framework::UI {

void ScoreLabel::Show(int score) {
    text->SetText(ToText(score));
}

void ScoreLabel::FetchServices() {
    TryGetService(scoreManager);
}

void ScoreLabel::Refill() {
    // Without the service the text is cleared, so no old number is left standing.
    text->SetText(scoreManager ? ToText(Score(*scoreManager)) : "");
}

void CurrentScoreUI::BindEvents() {
    // A generic lambda, so one handler body serves each event type that has a `NewCurrentScore`
    // field.
    const auto show = [this](const auto& event) { Show(event.NewCurrentScore); };
    Bind<Events::OnCurrentScoreSet>({this, show});
    Bind<Events::OnCurrentScoreIncrease>({this, show});
    Bind<Events::OnCurrentScoreDecrease>({this, show});
}

void HighScoreUI::BindEvents() {
    const auto show = [this](const auto& event) { Show(event.NewHighScore); };
    Bind<Events::OnHighScoreSet>({this, show});
    Bind<Events::OnHighScoreIncrease>({this, show});
}

}  // namespace Ferrobin::Framework::UI
