#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/slicing/polygon_cut.h"

/// Makes a node for each piece of a cut of the node's polygon collider, and hands them the node's motion,
/// children and hinges. `push` is added to the speed at which they drift apart. The node itself is left.
std::vector<Ref<Node>> MakePieces(Node& whole, const PolygonCut& cut, float push);
