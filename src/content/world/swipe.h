#pragma once

#include "engine/scene/node.h"

class CuttingUI;

/// The tool with its aim, the trail of a free swipe, and the slash and juice of a cut.
CuttingUI& BuildSwipeVisuals();

/// The dashed line, the finger and the demonstration slicer that teach the swipe. They are handed to the
/// scene's start buttons, whose first touch removes them.
void AddSwipeTutorial(Node& level, Vec2 start);
