#pragma once

#include <string>

#include "content/theme/palette.h"
#include "content/theme/spot.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// What every screen is built from. Each function adds one named child to `parent` and returns its main
/// part. Pieces let the pointer through unless they say otherwise.
namespace Theme {

/// Sorting orders of the canvases, back to front.
namespace Order {
inline constexpr int Hud = 10;
inline constexpr int CashBar = 15;
inline constexpr int Screens = 20;
inline constexpr int Shop = 30;
inline constexpr int Kit = 50;
inline constexpr int CashPopups = 60;
inline constexpr int Dialogs = 70;
inline constexpr int Debug = 80;
}  // namespace Order

/// Makes the node an overlay canvas that scales with the screen and takes the pointer.
Node& MakeCanvas(Node& node, int order);

/// An empty rectangle.
Node& Group(Node& parent, std::string name, const Spot& spot = Fill());
/// A picture below assets/art ("ui/coin", "icons/close"), fitted into the spot.
Image& Picture(Node& parent, std::string name, std::string_view art, const Spot& spot, Color tint = {});

/// A radius that makes the ends of a plate half circles.
inline constexpr float Pill = -1;
/// A flat rounded rectangle.
Image& Plate(Node& parent, std::string name, const Spot& spot, Color color, float radius = 24);
/// A plate on a darker lip with a soft shadow, in three children. It stops the pointer.
Node& Card(Node& parent, std::string name, const Spot& spot, Color color = Palette::Cream, float radius = 40);
/// Darkens what lies behind a dialog and stops the pointer.
Image& Dim(Node& parent, std::string name = "Dim");
/// Covers the parent with a vertical gradient and stops the pointer.
Image& Backdrop(Node& parent, std::string name, Color top, Color bottom);
/// Slowly turning rays of light that fade towards the spot's edge.
Node& Rays(Node& parent, std::string name, const Spot& spot, Color color = Colors::White.WithAlpha(0.2f));

/// Centred text that wraps, and shrinks rather than overflow its spot.
Label& Text(Node& parent, std::string name, std::string text, const Spot& spot, float size,
            Color color = Palette::Ink);
/// Bold text on one line. In a light colour it has a shadow.
Label& Title(Node& parent, std::string name, std::string text, const Spot& spot, float size,
             Color color = Palette::Ink);
/// A small pill with a short text, which is its first child "Text".
Label& Badge(Node& parent, std::string name, std::string text, const Spot& spot, Color color = Palette::Red);
/// A track; the result is its fill, the first child, called `fillName`.
Image& Bar(Node& parent, std::string name, const Spot& spot, std::string fillName = "Fill",
           Color color = Palette::Green, Color track = Palette::Ink.WithAlpha(0.5f));
/// A hand that taps again and again on a point measured from an `Anchor` of the parent.
Node& PointingHand(Node& parent, std::string name, Vec2 anchor, Vec2 point);

/// For a colour that needs dark text on it.
bool IsLight(Color color);

}  // namespace Theme
