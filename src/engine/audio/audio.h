#pragma once

#include <string_view>

/// The mixer, and what holds for all sound.
namespace Audio {

/// A named gain in decibels: 0 until set, silent from -80 down. Gains survive scene loads.
float Gain(std::string_view name);
void SetGain(std::string_view name, float decibels);

/// Holds every sound where it is, also those started meanwhile.
bool IsPaused();
void SetPaused(bool paused);

/// For the engine. Without a device everything goes on silently.
void Start(bool useDevice);
/// While the program is in the background; apart from the game's own pause.
void SetSuspended(bool suspended);
void Advance(float seconds);
void Shutdown();

}  // namespace Audio
