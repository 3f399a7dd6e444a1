#pragma once

#include "framework/progress/score_manager.h"
#include "framework/widgets/event_bound_widget.h"

class Label;

namespace Ferrobin::Framework::UI {

/// Shows a number of the score manager's; without that service it starts empty.
class ScoreLabel : public EventBoundWidget {
public:
    Ref<Label> text;

protected:
    void Show(int score);

private:
    virtual int Score(const IScoreManager& scoreManager) const = 0;

    void FetchServices() override;
    void Refill() override;

    IScoreManager* _scoreManager = nullptr;
};

class CurrentScoreUI : public ScoreLabel {
    int Score(const IScoreManager& scoreManager) const override { return scoreManager.CurrentScore(); }
    void BindEvents() override;
};

class HighScoreUI : public ScoreLabel {
    int Score(const IScoreManager& scoreManager) const override { return scoreManager.HighScore(); }
    void BindEvents() override;
};

}  // namespace Ferrobin::Framework::UI
