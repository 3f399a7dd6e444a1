#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/node.h"

class Image;
class Label;

/// The few pieces that the phone's screens are made of, on a canvas of at least 720 by 1280 units.
namespace PhoneLook {

inline constexpr Color Ink = Color::Hex(0x2b2d52);
inline constexpr Color FaintInk = Color::Hex(0x74779c);
inline constexpr Color Cream = Color::Hex(0xfffaf0);
inline constexpr Color Gold = Color::Hex(0xffc93c);

/// Back to front, and all in front of the game.
enum class Layer { Adverts, Dialog, Toast };

/// A canvas that survives scene loads and takes no pointer input.
Node& AddScreen(std::string name, Layer layer);

/// A rounded plate that covers its parent.
Image& AddPlate(Node& parent, std::string name, Color color, float radius);
/// A text that covers its parent and shrinks to fit.
Label& AddText(Node& parent, std::string name, std::string text, float size, Color color);

}  // namespace PhoneLook
