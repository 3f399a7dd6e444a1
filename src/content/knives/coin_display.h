#pragma once

struct GameScreens;

/// Adds the coins, their pill and the counter on the level-completed screens.
void BuildCoinDisplay(const GameScreens& screens);
