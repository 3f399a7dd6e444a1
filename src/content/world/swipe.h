#pragma once

#include "engine/scene/node.h"

class CuttingUI;

/// The tool with its aim, the trail of a free swipe, and the slash and juice of a cut.
CuttingUI& BuildSwipeVisuals();

/// The dashed line, the finger and the demonstration slicer that teach the swipe.
void AddSwipeTutorial(Node& level, Vec2 start);
