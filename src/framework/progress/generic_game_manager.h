#pragma once

#include "framework/progress/game_config.h"
#include "framework/progress/level_loader.h"
#include "framework/progress/progress_manager.h"
#include "framework/progress/score_manager.h"

namespace Ferrobin::Framework {

class ICanvasManager;

/// A ready-made game flow: it answers the first nine `GenericGameEvents` by driving the canvases, the level
/// loader, the score and the progress, all of which must outlive it. Pulp has a flow of its own.
class GenericGameManager : public Tracked {
public:
    enum class GameState { Start, Tutorial, Game, LevelEnd, Settings };

    GenericGameManager(IEventManager& events, ISaveSystem& save, ILevelLoader<GenericLevel>& loader,
                       IScoreManager& scores, IProgressManager& progress, ICanvasManager& canvases,
                       const IGenericGameConfig& config);

    GameState CurrentGameState() const { return currentGameState; }
    bool TutorialPlayed() const;
    void SetTutorialPlayed(bool played);

    virtual void GameLoaded();
    virtual void StartGame();
    virtual void LevelCompleted();
    virtual void ContinueGame();
    virtual void GameOver();
    virtual void Revive();
    virtual void StartOver();
    virtual void OpenSettings();
    /// Returns to the state from before the settings.
    virtual void BackFromSettings();

    /// For the owner to call once a frame.
    void Tick();

private:
    void InitProgress(float maxProgress);
    void Play();

    ISaveSystem& saveSystem;
    ILevelLoader<GenericLevel>& genericLevelLoader;
    IScoreManager& scoreManager;
    IProgressManager& progressManager;
    ICanvasManager& canvasManager;
    const IGenericGameConfig& gameConfig;
    GameState currentGameState = GameState::Start;
    GameState _stateBeforeSettings = GameState::Start;
    float curProgress = 0;
    float oldMaxProgress = 0;
};

}  // namespace Ferrobin::Framework
