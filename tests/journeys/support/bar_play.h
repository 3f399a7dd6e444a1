#pragma once

#include "journeys/support/kit_play.h"

/// A journey on the home view of a returning player, where the cash bar is in reach.
class BarPlay : public KitPlay {
protected:
    BarPlay();

    /// Launches the game and turns to the level's tab.
    void Arrive();
    /// Opens a popup from its button and lets it finish popping in.
    void Open(const std::string& button);
    /// Waits for the credited popup with this text, and continues.
    void Collect(const std::string& text);
    /// Presses a countdown popup's close button once it works.
    void CloseAfterCountdown();
    void ExpectToast(const std::string& button, const std::string& text);

    /// A stored amount; 0 when there is none.
    double Yuan(const std::string& key);
    double Balance() { return Yuan("getmoney"); }
    double TimeScale() { return State()["timeScale"]; }
};
