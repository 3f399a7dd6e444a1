#pragma once

#include "content/screens/screen_parts.h"
#include "content/theme/controls.h"
#include "content/theme/motion.h"
#include "engine/core/format.h"
#include "engine/ui/visibility_group.h"

/// What the kit's panels share beyond the theme.
namespace Kit {

/// A page's header, with room under its title for the withdraw entry.
inline constexpr float HeaderHeight = 180;
/// From the top of the screen.
inline const Vec2 WithdrawEntryCenter{0, -130};
/// Between a page's cards and the sides of the screen.
inline constexpr float PageMargin = 24;
inline constexpr Color Hairline = Color::Hex(0xe2e4ee);
/// Text on an envelope's red.
inline constexpr Color PaleGold = Color::Hex(0xffe9b0);
/// Text on an envelope's golden seal.
inline constexpr Color SealInk = Color::Hex(0xb3400f);

/// A hidden panel that covers the canvas. Like every panel of the kit, it opens the native advert slot
/// while shown, so what it keeps in reach stays above `AdvertSlot::Clearance`.
template <class Panel>
Panel& AddPanel(Node& canvas, std::string name) {
    Node& node = Theme::Group(canvas, std::move(name));
    node.Add<VisibilityGroup>().SetShown(false);
    return node.Add<Panel>();
}

/// Covers the screen with a grey page under a white header; the result is its title.
Label& Page(Node& panel, std::string title, float headerHeight = HeaderHeight);
Button& BackButton(Node& page, std::string name);
/// Dims the screen; the result is an empty window, which pops in whenever the panel is shown.
Node& Dialog(Node& panel, const Theme::Spot& spot);

/// One line of plain text from the left of a row: `y` above its middle, between the two insets.
Label& RowText(Node& row, std::string name, std::string text, float y, Vec2 insets, float size,
               Color color = Palette::Ink);
/// A picture whose middle lies `x` from the left of a row.
Image& RowIcon(Node& row, std::string name, std::string_view art, float x, float side, Color tint = {});
/// Rounds off a downloaded picture by covering its corners with the colour behind it.
Image& Rounded(Image& picture, Color ground);
/// A hairline across the top or the bottom of a row.
void Rule(Node& row, Vec2 anchor, float inset, Color color = Hairline);

/// For a look that follows what the rules do. It runs while the node is active.
void EachFrame(Node& node, Listener<> follow);

}  // namespace Kit
