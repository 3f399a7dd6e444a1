#pragma once

// What the rules and the scenes agree on.

inline constexpr int GameplaySceneIndex = 1;
inline constexpr const char* LevelEditorSceneName = "Gameplay_1.0_LEVELGEN";
inline constexpr const char* DebugSceneName = "DebugScene";

namespace Tags {
/// The root of the placed level. Its child "Slicer" is the player's.
inline constexpr const char* Level = "Level";
/// Only the cuts of a slicer with this tag count.
inline constexpr const char* PlayerSlicer = "PlayerSlicer";
inline constexpr const char* Splittable = "Splittable";
inline constexpr const char* Obstacle = "Obstacle";
inline constexpr const char* ObstacleBouncy = "ObstacleBouncy";
inline constexpr const char* Weapon = "Weapon";
inline constexpr const char* CutKnifeCounter = "CutKnifeCounter";
}  // namespace Tags
