#pragma once

#include "engine/scene/scenes.h"

/// "Cutter3D": whole fruits to cut by a drag, which the blender then slices and turns into juice.
SceneDefinition Cutter3DScene();
