#include "framework/progress/score_manager.h"

#include "framework/events/event_manager.h"
#include "framework/events/score_events.h"
#include "framework/save/save_system.h"

namespace Ferrobin::Framework {
namespace {

constexpr std::string_view HighScoreKey = "HighScore";

}  // namespace

void ScoreManager::Init(int startScore) {
    _currentScore = startScore;
    _highScore = _saveSystem.GetValue(HighScoreKey, startScore);
    _eventManager.Send(Events::OnCurrentScoreSet(startScore));
    _eventManager.Send(Events::OnHighScoreSet(_highScore));
}

void ScoreManager::IncreaseScore(int score) {
    _currentScore += score;
    _eventManager.Send(Events::OnCurrentScoreIncrease(_currentScore, score));
    if (_highScore < _currentScore) SetHighScore(_currentScore);
}

void ScoreManager::DecreaseCurrentScore(int score) {
    _currentScore -= score;
    _eventManager.Send(Events::OnCurrentScoreDecrease(_currentScore, score));
}

void ScoreManager::SetCurrentScore(int score) {
    _currentScore = score;
    _eventManager.Send(Events::OnCurrentScoreSet(score));
    if (_highScore < score) SetHighScore(score);
}

void ScoreManager::SetHighScore(int score) {
    _eventManager.Send(Events::OnHighScoreIncrease(score, score - _highScore));
    _highScore = score;
    _saveSystem.SetValue(HighScoreKey, score);
}

}  // namespace Ferrobin::Framework
