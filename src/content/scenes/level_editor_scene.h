#pragma once

#include "engine/scene/scenes.h"

/// "Gameplay_1.0_LEVELGEN": the gameplay scene with the level editor.
SceneDefinition LevelEditorScene();
