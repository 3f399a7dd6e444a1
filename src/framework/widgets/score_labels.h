/*
 * Defines labels that follow the current score and the high score. The base class fetches the
 * service and writes the text, while a subclass picks the number through `Score` and the matching
 * events through `BindEvents`.
 */
#pragma once

#include "framework/progress/score_manager.h"
#include "framework/widgets/event_bound_widget.h"

class Label;

namespace Ferrobin::Framework::UI {

/// Shows a number of the score manager's; without that service it starts empty.
class ScoreLabel : public EventBoundWidget {
public:
    // Must be set, since it is used without a check.
    Ref<Label> text;

protected:
    void Show(int score);

private:
    virtual int Score(const IScoreManager& scores) const = 0;

    void FetchServices() override;
    void Refill() override;

    // Null while the service is missing; `Refill` checks it before calling `Score`.
    IScoreManager* scoreManager = nullptr;
};

class CurrentScoreUI : public ScoreLabel {
    int Score(const IScoreManager& scores) const override { return scores.CurrentScore(); }
    void BindEvents() override;
};

class HighScoreUI : public ScoreLabel {
    int Score(const IScoreManager& scores) const override { return scores.HighScore(); }
    void BindEvents() override;
};

}  // namespace Ferrobin::Framework::UI
