#pragma once

/// The seconds of one physics step, in each state of the game.
namespace PhysicsSteps {
inline constexpr float Normal = 0.016666f;
inline constexpr float DoubleTime = 0.008333f;
/// Set when a level is placed.
inline constexpr float Level = 0.01667f;
inline constexpr float LevelAtLowQuality = 0.0333334f;
}  // namespace PhysicsSteps
