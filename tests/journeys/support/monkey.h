#pragma once

#include <map>

#include "engine/core/random.h"
#include "journeys/support/play.h"

/// A player who does anything at all, the same for the same `seed`.
class Monkey : public Play {
protected:
    /// Plays for at least this many frames, over many launches with changing dates and settings. After every
    /// stretch of mischief it must be possible to get back to cutting fruit.
    void Rampage(long long frames);

    /// Presses its way, without keys or a restart of the program, to a level where a swipe cuts. Throws when
    /// there is none to be found.
    void FindWayToPlay();

private:
    void LaunchDifferently();
    void DoSomething();
    /// False once the game has quit by its own exit button.
    bool Act(const std::string& command, int frames);
    bool SwipeCuts();
    std::string RandomPoint();
    bool Chance(float probability) { return _random.Value() < probability; }

    RandomSource _random;
    long long _frames = 0;
    bool _hasQuit = false;
};
