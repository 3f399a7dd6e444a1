#pragma once

#include "content/world/gameplay_options.h"
#include "engine/scene/node.h"

class BonusLevelHandler;
class CameraFOVAdjuster;
class CameraMovementHandler;
class CuttingUI;
class GamePlayHandler;
class LevelManager;

/// The components of the world that have fields for the screens to fill in.
struct GameplayWorld {
    Ref<GamePlayHandler> flow;
    Ref<LevelManager> levels;
    /// Inactive in a scene without bonus levels.
    Ref<BonusLevelHandler> bonusLevels;
    Ref<CuttingUI> cutting;
    Ref<CameraFOVAdjuster> fovAdjuster;
    Ref<CameraMovementHandler> cameraMoves;
};

/// Everything of the gameplay scene that is not on a canvas.
GameplayWorld BuildGameplayWorld(const GameplayOptions& options);
