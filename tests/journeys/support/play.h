#pragma once

#include "journeys/support/journey.h"

/// A journey with the steps of ordinary play.
class Play : public Journey {
protected:
    /// For the next `Launch`: no login, no envelopes, no cash bar.
    void SwitchCashOff();

    /// Presses the start button and waits for the fruit.
    void StartLevel();
    /// Cuts the largest piece in reach in two. False when only crumbs are left.
    bool CutOnce();
    /// Makes the started level's recorded swipes, and gives the last pieces time to fall.
    void ReplaySolution();
    /// Wins the started level, by its recorded swipes and then by halving what is left. Turns down a revive
    /// and waits until the result is counted. What opens over the level-completed screen is left open.
    void WinLevel();
    /// From the level-completed screen, declining a knife or a bonus level, to the next level's home view.
    void GoOn();
    /// All three.
    void PlayLevel();

    /// "Playing", "Waiting" or "Paused".
    std::string GameState();
    /// From 0.
    int Level();
};
