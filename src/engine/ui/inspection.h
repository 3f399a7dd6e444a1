#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

/// What a player would see and could press, back to front: for tests and the test driver. Rectangles are
/// screen pixels from the bottom left, cut to the screen and to the clip areas above.
namespace Inspection {

struct ShownText {
    Ref<Node> node;
    /// Without its markup.
    std::string text;
    /// What its lines cover.
    Rect rect;
};

struct ReachableControl {
    Ref<Node> node;
    Rect rect;
};

/// The labels that are active, not empty, not transparent and at least partly in view.
std::vector<ShownText> Texts();
/// The interactable nodes with a down, up or click handler that a press at the centre of `rect` reaches.
std::vector<ReachableControl> Controls();

}  // namespace Inspection
