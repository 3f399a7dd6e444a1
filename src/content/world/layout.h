#pragma once

#include "engine/core/math.h"

/// Where things stand in the gameplay world. The playing field is the plane z = 0.
namespace Layout {

inline constexpr float JugFloor = -7;
inline constexpr float JugHeight = 3.8f;
/// Of the opening that pieces fall through.
inline constexpr float JugHalfWidth = 2.2f;
/// What the blender and the glass stand on.
inline constexpr float CounterTop = -9;
/// Above the tallest screen.
inline constexpr float DropHeight = 13;

/// Everything that the render camera draws is on layer 0. This one holds what keeps the spray in the jug.
inline constexpr int SprayWallLayer = 8;

}  // namespace Layout

/// Sorting orders of the world's renderers, back to front.
enum class Depth {
    Sky = -100,
    Scenery,
    Stain,
    Carrier,
    Rope,
    Fruit,
    Obstacle,
    Screw,
    Curtain,
    CurtainScenery,
    Rays,
    Counter,
    InJuice,
    Juice,
    OnJuice,
    Glass,
    OnGlass,
    Splash,
    Swipe,
    /// A knife's renderers may keep the default order of 0, which lies above all of these.
    Tool,
};
