#pragma once

#include "content/world/gameplay_world.h"
#include "engine/scene/scenes.h"

/// Makes the nodes of a scene that plays a level.
GameplayWorld BuildGameplayScene(const GameplayOptions& options);

/// "Gameplay": straight cuts without a limit, and the juice pours by itself.
SceneDefinition GameplayScene();
/// "SwipeLimit": free swipes against the clock, with fast-forward and no pouring.
SceneDefinition SwipeLimitScene();
