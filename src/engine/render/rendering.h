#pragma once

#include <functional>

#include "engine/render/draw_list.h"

/// Turns the scene into a draw list: every live camera, then the overlay.
namespace Rendering {

/// What is drawn over the cameras, in a screen pass that has already begun: the UI.
void SetOverlay(std::function<void(DrawList&)> draw);

/// The scene as it stands, with `resolution` real pixels to a screen pixel.
void Build(DrawList& list, float resolution = 1);

/// For the frame loop. It builds the frame's list only when a window is waiting to present it.
void RunFrame();

}  // namespace Rendering
