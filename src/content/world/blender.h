#pragma once

#include "engine/scene/node.h"

class JuiceVessel;

/// What can be seen of the blender, and can move away from the colliders that do its work.
struct BlenderLook {
    Ref<Node> base;
    /// Its origin is the middle of its floor.
    Ref<Node> jug;
    Ref<Node> lip;
    Ref<Node> blades;
    Ref<Node> stopper;
    /// The drops in flight. Empty for a blender that is only a picture.
    Ref<Node> spray;
    Ref<JuiceVessel> juice;
};

// For a node that stands at the middle of the jug's floor.
BlenderLook AddBlenderLook(Node& blender);
/// The drops that fly when something is shredded.
void AddBlenderBursts(Node& blender);

/// The blender on its counter, and the bounds that take what misses it.
BlenderLook BuildBlender();
