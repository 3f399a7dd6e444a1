#pragma once

#include "game/level/game_events.h"

enum class PouringMode { None, Automatic, Tapping, Holding };

/// What may differ between the scenes that play a level.
struct GameplayOptions {
    /// Cuts follow the swipe's path rather than the line from press to release.
    bool trailMode = false;
    SwipeSlicingLimitEnum swipeLimit = SwipeSlicingLimitEnum::NoLimit;
    bool fastForward = false;
    PouringMode pouring = PouringMode::Automatic;
    /// Without them a level ends on the plain level-completed screen.
    bool bonusLevels = true;
    /// The level editor places its own.
    bool loadsLevel = true;
};
