#pragma once

#include "content/world/blender.h"
#include "content/world/cameras.h"

class CameraMovementHandler;
class GamePlayHandler;

/// The show at the end of a level: the jug rises and pours into a glass, which is then garnished.
/// It fills in the parts of `flow` that start it.
CameraMovementHandler& BuildPouring(GamePlayHandler& flow, const BlenderLook& blender,
                                    const CameraRig& cameras);
