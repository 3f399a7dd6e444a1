/*
 * Moves a game between its start, tutorial, play, level-end and settings states in answer to
 * requests from the event bus. The handlers put up a canvas and record the state that goes with
 * it, with `Play` as the shared way into the game. `StartGame` loads the saved level and prepares
 * score and progress. From then on `Tick` pushes progress forward and turns it into score.
 */
#include "framework/progress/generic_game_manager.h"

#include "framework/events/event_manager.h"
#include "framework/events/generic_game_events.h"
#include "framework/save/save_system.h"
#include "framework/widgets/canvas_manager.h"

namespace Ferrobin::Framework {
namespace {

constexpr std::string_view tutorialPlayedKey = "TutorialPlayed";
constexpr float LevelLength = 100;
constexpr float ProgressPerTick = 0.1f;
constexpr float progressGapToEarnScore = 0.5f;

}  // namespace

GenericGameManager::GenericGameManager(IEventManager& events, ISaveSystem& save,
                                       ILevelLoader<GenericLevel>& loader, IScoreManager& scores,
                                       IProgressManager& progress, ICanvasManager& canvases,
                                       const IGenericGameConfig& config)
    : saveSystem(save),
      genericLevelLoader(loader),
      scoreManager(scores),
      progressManager(progress),
      canvasManager(canvases),
      gameConfig(config) {
    // Takes down the canvases until `GameLoaded` puts up the start one.
    canvasManager.HideAll();

    using Command = Events::GenericGameEvents;
    // The handlers are virtual, so an override in a derived class receives the event without
    // connecting again.
    events.Connect(Command::GameLoaded, {this, &GenericGameManager::GameLoaded});
    events.Connect(Command::PlayGameRequest, {this, &GenericGameManager::StartGame});
    events.Connect(Command::LevelCompleteRequest, {this, &GenericGameManager::LevelCompleted});
    events.Connect(Command::ContinueGameRequest, {this, &GenericGameManager::ContinueGame});
    events.Connect(Command::GameOverRequest, {this, &GenericGameManager::GameOver});
    events.Connect(Command::ReviveRequest, {this, &GenericGameManager::Revive});
    events.Connect(Command::StartOverRequest, {this, &GenericGameManager::StartOver});
    events.Connect(Command::OpenSettingsRequest, {this, &GenericGameManager::OpenSettings});
    events.Connect(Command::BackFromSettingsRequest, {this, &GenericGameManager::BackFromSettings});
}

bool GenericGameManager::TutorialPlayed() const {
    return saveSystem.GetValue(tutorialPlayedKey, false);
}

void GenericGameManager::SetTutorialPlayed(bool played) {
    saveSystem.SetValue(tutorialPlayedKey, played);
}

void GenericGameManager::GameLoaded() {
    canvasManager.SetStartCanvas();
    currentGameState = GameState::Start;
}

void GenericGameManager::StartGame() {
    genericLevelLoader.LoadLevel(genericLevelLoader.LastLoadedLevel());
    if (TutorialPlayed()) {
        Play();
    } else {
        canvasManager.SetTutorialCanvas();
        currentGameState = GameState::Tutorial;
    }
    // Loads the saved high score, so it has to come before the first `Tick` that scores. With the
    // high score still at 0, the first points would count as a record and be saved over the real
    // one.
    scoreManager.Init(0);
    InitProgress(LevelLength);
}

void GenericGameManager::LevelCompleted() {
    if (genericLevelLoader.LastLoadedLevel() >= 0) SetTutorialPlayed(true);
    canvasManager.SetLevelCompletedCanvas();
    currentGameState = GameState::LevelEnd;
}

void GenericGameManager::ContinueGame() {
    // Unlike `StartGame`, this leaves the score alone, so points carry over into the next stretch
    // of play.
    Play();
    InitProgress(LevelLength);
}

void GenericGameManager::GameOver() {
    canvasManager.SetGameOverCanvas();
    // The same state as after a completed level: `CurrentGameState` does not tell a win from a
    // loss.
    currentGameState = GameState::LevelEnd;
}

void GenericGameManager::Revive() {
    // Neither score nor progress is touched, so play resumes with both as they were.
    Play();
}

void GenericGameManager::StartOver() {
    // Not `Init`: the high score is already in memory from `StartGame`, and setting the current
    // score to 0 leaves it standing.
    scoreManager.SetCurrentScore(0);
    progressManager.ResetProgress();
    InitProgress(1);
    Play();
}

void GenericGameManager::OpenSettings() {
    canvasManager.SetSettingsCanvas();
    // A second request while the settings are open must not store `Settings` as the state to
    // return to, or the way back would be lost.
    if (currentGameState != GameState::Settings) _stateBeforeSettings = currentGameState;
    currentGameState = GameState::Settings;
}

void GenericGameManager::BackFromSettings() {
    // Without open settings the state stays as it is, and only its canvas is chosen again.
    if (currentGameState == GameState::Settings) currentGameState = _stateBeforeSettings;
    switch (currentGameState) {
        case GameState::Tutorial: return canvasManager.SetTutorialCanvas();
        case GameState::Game: return canvasManager.SetGameCanvas();
        default: return canvasManager.SetStartCanvas();
    }
}

void GenericGameManager::Tick() {
    curProgress += ProgressPerTick;
    progressManager.SetProgress(curProgress);
    // Progress is announced at each call, but score waits for the gap. Starting from 0 in steps of
    // 0.1, the fifth call reaches 0.5 and scores once; the next gap is then measured from 0.5.
    if (curProgress - oldMaxProgress < progressGapToEarnScore) return;
    scoreManager.IncreaseScore(gameConfig.ScorePerProgressUpdate());
    oldMaxProgress = curProgress;
}

void GenericGameManager::InitProgress(float maxProgress) {
    progressManager.InitProgress(genericLevelLoader.LastLoadedLevel(), 0, maxProgress);
}

void GenericGameManager::Play() {
    canvasManager.SetGameCanvas();
    currentGameState = GameState::Game;
}

}  // namespace Ferrobin::Framework
