#pragma once

#include "engine/scene/scenes.h"

/// "DebugScene": the debug menu, which is laid over a scene that plays a level.
SceneDefinition DebugScene();
