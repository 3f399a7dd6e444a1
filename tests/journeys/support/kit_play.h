#pragma once

#include "journeys/support/play.h"

/// A journey with the chat-style kit switched on, as it is by default.
class KitPlay : public Play {
protected:
    /// For the next `Launch`: a player who has logged in, had the first envelope and holds this balance.
    void SkipFirstRun(const std::string& balance = "66.00");
    /// Launches on one day, so that the player is known, and again on the next.
    void ComeBackNextDay();

    /// Presses the button, and watches the rewarded advert to its end.
    void TapAndWatchAdvert(const std::string& path);
    /// From a closed envelope that needs an advert, to whatever lay under it.
    void TakeEnvelope();

    /// The kit's stored balance, in yuan.
    double KitBalance();
    /// How often the analytics event has been sent.
    int Events(const std::string& id);
    /// How often a press on this entry of the kit has been reported.
    int Presses(const std::string& entry);
};
