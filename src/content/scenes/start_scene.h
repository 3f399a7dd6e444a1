#pragma once

#include "engine/scene/scenes.h"

/// "Start": the first scene, a loading screen whose bar follows the warm-up jobs of "Splash".
SceneDefinition StartScene();
