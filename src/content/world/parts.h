#pragma once

#include <string>

#include "content/world/layout.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

// What the gameplay world is built from.

/// A new child at a local position.
Node& AddAt(Node& parent, std::string name, Vec2 position);

template <class R, class... Arguments>
R& AddRenderer(Node& node, Depth depth, Arguments&&... arguments) {
    R& renderer = node.Add<R>(std::forward<Arguments>(arguments)...);
    renderer.sortingOrder = static_cast<int>(depth);
    return renderer;
}

/// A picture below assets/art.
Sprite Art(std::string_view name);
/// Shows the picture on the node at 100 of its pixels to a unit. `origin` is the picture's point, in its own
/// coordinates, that lies on the node; by default its middle.
SpriteRenderer& AddArt(Node& node, std::string_view name, Depth depth, std::optional<Vec2> origin = {});
/// A screw head that takes the zone's colour, as a new child.
Node& AddScrew(Node& parent, Vec2 position, float diameter = 0.32f);
