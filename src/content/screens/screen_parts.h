#pragma once

#include "content/theme/controls.h"
#include "framework/events/generic_game_events.h"

// What the game's screens share beyond the theme.

inline constexpr float CardWidth = 510;

/// The large native advert's place: a band low on the screen, above the banner, measured from the bottom.
namespace AdvertSlot {
inline constexpr float Middle = 94;
inline constexpr float Width = 540;
inline constexpr float Height = 92;
/// What must stay in reach while the advert is open keeps above this.
inline constexpr float Clearance = Middle + Height / 2 + 16;
}  // namespace AdvertSlot

/// Sorting orders between `Theme::Order::Screens` and the kit.
namespace ScreenOrder {
/// It stays in reach on the end screens.
inline constexpr int SettingsButton = Theme::Order::Screens + 1;
inline constexpr int Coins = Theme::Order::Shop + 1;
inline constexpr int Revive = Theme::Order::Shop + 2;
inline constexpr int Settings = Theme::Order::Shop + 3;
}  // namespace ScreenOrder

/// Sorts a part of a canvas on its own; it keeps that canvas's hit tester.
Node& Raise(Node& node, int order);
/// Gives the button its sound and haptic, and whatever reports go with its name.
Button& WithFeedback(Button& button);
/// For any other node that takes clicks.
void WithFeedback(Node& control);
/// Only the sound, for every button below the node. It works on objects that outlive the scene too.
void AddClickSounds(Node& root);
/// Feedback, and the button sends the command on the event bus.
Button& WithCommand(Button& button, Ferrobin::Framework::Events::GenericGameEvents command);
