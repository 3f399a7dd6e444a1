#pragma once

struct GameScreens;

/// Adds the cash bar, its popups and the coin effect to the scene being built.
void BuildCashBar(const GameScreens& screens);
