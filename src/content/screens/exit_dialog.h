#pragma once

struct GameScreens;

/// Adds `QuitUI` with its dialog, and its agreement, privacy and more-games buttons in the settings panel.
void BuildExitDialog(const GameScreens& screens);
