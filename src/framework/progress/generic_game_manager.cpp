#include "framework/progress/generic_game_manager.h"

#include "framework/events/event_manager.h"
#include "framework/events/generic_game_events.h"
#include "framework/save/save_system.h"
#include "framework/widgets/canvas_manager.h"

namespace Ferrobin::Framework {
namespace {

constexpr std::string_view TutorialPlayedKey = "TutorialPlayed";
constexpr float LevelLength = 100;
constexpr float ProgressPerTick = 0.1f;
constexpr float ProgressGapToEarnScore = 0.5f;

}  // namespace

GenericGameManager::GenericGameManager(IEventManager& eventManager, ISaveSystem& saveSystem,
                                       ILevelLoader<GenericLevel>& genericLevelLoader,
                                       IScoreManager& scoreManager, IProgressManager& progressManager,
                                       ICanvasManager& canvasManager, const IGenericGameConfig& gameConfig)
    : _saveSystem(saveSystem),
      _genericLevelLoader(genericLevelLoader),
      _scoreManager(scoreManager),
      _progressManager(progressManager),
      _canvasManager(canvasManager),
      _gameConfig(gameConfig) {
    _canvasManager.HideAll();

    using Command = Events::GenericGameEvents;
    eventManager.Connect(Command::GameLoaded, {this, &GenericGameManager::GameLoaded});
    eventManager.Connect(Command::PlayGameRequest, {this, &GenericGameManager::StartGame});
    eventManager.Connect(Command::LevelCompleteRequest, {this, &GenericGameManager::LevelCompleted});
    eventManager.Connect(Command::ContinueGameRequest, {this, &GenericGameManager::ContinueGame});
    eventManager.Connect(Command::GameOverRequest, {this, &GenericGameManager::GameOver});
    eventManager.Connect(Command::ReviveRequest, {this, &GenericGameManager::Revive});
    eventManager.Connect(Command::StartOverRequest, {this, &GenericGameManager::StartOver});
    eventManager.Connect(Command::OpenSettingsRequest, {this, &GenericGameManager::OpenSettings});
    eventManager.Connect(Command::BackFromSettingsRequest, {this, &GenericGameManager::BackFromSettings});
}

bool GenericGameManager::TutorialPlayed() const {
    return _saveSystem.GetValue(TutorialPlayedKey, false);
}

void GenericGameManager::SetTutorialPlayed(bool played) {
    _saveSystem.SetValue(TutorialPlayedKey, played);
}

void GenericGameManager::GameLoaded() {
    _canvasManager.SetStartCanvas();
    _currentGameState = GameState::Start;
}

void GenericGameManager::StartGame() {
    _genericLevelLoader.LoadLevel(_genericLevelLoader.LastLoadedLevel());
    if (TutorialPlayed()) {
        Play();
    } else {
        _canvasManager.SetTutorialCanvas();
        _currentGameState = GameState::Tutorial;
    }
    _scoreManager.Init(0);
    InitProgress(LevelLength);
}

void GenericGameManager::LevelCompleted() {
    if (_genericLevelLoader.LastLoadedLevel() >= 0) SetTutorialPlayed(true);
    _canvasManager.SetLevelCompletedCanvas();
    _currentGameState = GameState::LevelEnd;
}

void GenericGameManager::ContinueGame() {
    Play();
    InitProgress(LevelLength);
}

void GenericGameManager::GameOver() {
    _canvasManager.SetGameOverCanvas();
    _currentGameState = GameState::LevelEnd;
}

void GenericGameManager::Revive() {
    Play();
}

void GenericGameManager::StartOver() {
    _scoreManager.SetCurrentScore(0);
    _progressManager.ResetProgress();
    InitProgress(1);
    Play();
}

void GenericGameManager::OpenSettings() {
    _canvasManager.SetSettingsCanvas();
    if (_currentGameState != GameState::Settings) _stateBeforeSettings = _currentGameState;
    _currentGameState = GameState::Settings;
}

void GenericGameManager::BackFromSettings() {
    if (_currentGameState == GameState::Settings) _currentGameState = _stateBeforeSettings;
    switch (_currentGameState) {
        case GameState::Tutorial: return _canvasManager.SetTutorialCanvas();
        case GameState::Game: return _canvasManager.SetGameCanvas();
        default: return _canvasManager.SetStartCanvas();
    }
}

void GenericGameManager::Tick() {
    _curProgress += ProgressPerTick;
    _progressManager.SetProgress(_curProgress);
    if (_curProgress - _oldMaxProgress < ProgressGapToEarnScore) return;
    _scoreManager.IncreaseScore(_gameConfig.ScorePerProgressUpdate());
    _oldMaxProgress = _curProgress;
}

void GenericGameManager::InitProgress(float maxProgress) {
    _progressManager.InitProgress(_genericLevelLoader.LastLoadedLevel(), 0, maxProgress);
}

void GenericGameManager::Play() {
    _canvasManager.SetGameCanvas();
    _currentGameState = GameState::Game;
}

}  // namespace Ferrobin::Framework
