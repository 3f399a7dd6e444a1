#pragma once

struct GameScreens;

/// Adds the ways into the developer tools to a scene that plays a level: the debug menu's button in the
/// settings, the hidden test button over the level's number, and the screenshot key. It also lets the
/// menu's options console learn the player's id.
void AddDebugOpeners(const GameScreens& screens);
