#pragma once

#include "engine/scene/scenes.h"

/// "Splash": the opening video, which hands over to the gameplay scene.
SceneDefinition SplashScene();
