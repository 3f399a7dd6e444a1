#pragma once

#include <string>

#include "content/theme/controls.h"

class CountdownPopup;
class HongbaoTopAmount;
class WinnersMarquee;

/// The cash bar's screens, and the red and gold pieces that they share.
namespace CashBar {

/// Text on gold.
inline constexpr Color Maroon = Color::Hex(0x9c2118);
/// Text on red.
inline constexpr Color PaleGold = Color::Hex(0xffe9a8);
/// A tile on cream.
inline constexpr Color Butter = Color::Hex(0xffefc9);

/// A closed popup that darkens the game.
Node& Popup(Node& parent, std::string name);

struct Page {
    Node& node;
    /// 720 by 1110, under the top bar.
    Node& body;
    HongbaoTopAmount& topAmount;
};
/// A closed popup that fills the screen, with a title, the balance and a back button at its top.
Page AddPage(Node& parent, std::string name, std::string title);
/// One that reads from the top down: on a tall screen its body stays under the top bar.
Page AddListPage(Node& parent, std::string name, std::string title);

/// A cream card in a red frame, with its title on a ribbon.
Node& Sheet(Node& popup, std::string title, Vec2 size);
/// A close button on the sheet's corner.
Button& SheetClose(Node& sheet, std::string name);
/// A heading at the top left of a card.
void Heading(Node& card, std::string text, float y = -44);

/// Where an envelope stands, before a glow. Lay the looks below over it.
Node& EnvelopeStand(Node& popup);
/// A sealed envelope with a line of small print; the result is its headline.
Label& SealedEnvelope(Node& stand, std::string name, std::string headline, std::string smallPrint);
/// The round gold button on a sealed envelope.
Button& Seal(Node& stand, std::string name);

struct OpenedEnvelope {
    Node& node;
    Label& paid;
    Label& balance;
};
/// An open envelope with its letter showing. There is room for a `GoldButton` at `EnvelopeButtonSpot`.
OpenedEnvelope AddOpenedEnvelope(Node& stand, std::string name);
inline const Theme::Spot EnvelopeButtonSpot = Theme::At({0, -218}, {370, 100});

/// Gives the popup its close button, on the envelope's corner.
void AddCountdown(CountdownPopup& popup, Node& stand);

Button& GoldButton(Node& parent, std::string name, std::string caption, const Theme::Spot& spot,
                   std::string icon = {});

/// Adds a line to a marquee; its `rectArea` must be set.
void AddMarqueeLine(WinnersMarquee& marquee, float fontSize, Color color);

}  // namespace CashBar
