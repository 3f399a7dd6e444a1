/*
 * Tracks the score in memory and saves the high score whenever the current score passes it.
 * Listeners hear of the current score first and of a new record after it.
 */
#include "framework/progress/score_manager.h"

#include "framework/events/event_manager.h"
#include "framework/events/score_events.h"
#include "framework/save/save_system.h"

namespace Ferrobin::Framework {
namespace {

constexpr std::string_view highScoreKey = "HighScore";

}  // namespace

void ScoreManager::Init(int startScore) {
    _currentScore = startScore;
    // Without a saved record, the starting score is the one to beat.
    highScore = saveSystem.GetValue(highScoreKey, startScore);
    eventManager.Send(Events::OnCurrentScoreSet(startScore));
    eventManager.Send(Events::OnHighScoreSet(highScore));
}

void ScoreManager::IncreaseScore(int score) {
    _currentScore += score;
    eventManager.Send(Events::OnCurrentScoreIncrease(_currentScore, score));
    if (highScore < _currentScore) SetHighScore(_currentScore);
}

void ScoreManager::DecreaseCurrentScore(int score) {
    _currentScore -= score;
    // The high score stays, even when the points taken away had set it.
    eventManager.Send(Events::OnCurrentScoreDecrease(_currentScore, score));
}

void ScoreManager::SetCurrentScore(int score) {
    _currentScore = score;
    eventManager.Send(Events::OnCurrentScoreSet(score));
    if (highScore < score) SetHighScore(score);
}

void ScoreManager::SetHighScore(int score) {
    // Sent before the field changes, because the gain is measured from the old record: going from
    // 50 to 70 sends 70 and 20.
    eventManager.Send(Events::OnHighScoreIncrease(score, score - highScore));
    highScore = score;
    saveSystem.SetValue(highScoreKey, score);
}

}  // namespace Ferrobin::Framework
