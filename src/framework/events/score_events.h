/*
 * Records for changes of the current score and of the high score. The "Set" records carry only the
 * resulting value; the others add the size of the change, so a handler need not remember the
 * earlier score.
 */
#pragma once

#include "framework/events/event.h"

namespace Ferrobin::Framework::Events {

struct OnCurrentScoreSet : IEvent {
    explicit OnCurrentScoreSet(int newCurrentScore = 0) : NewCurrentScore(newCurrentScore) {}

    int NewCurrentScore;
};

struct OnCurrentScoreIncrease : IEvent {
    OnCurrentScoreIncrease() = default;
    // Both arguments are ints, so the compiler does not catch a swap: the resulting score comes
    // first, the change second. The two are stored as given, not checked against each other.
    OnCurrentScoreIncrease(int newCurrentScore, int increase)
        : NewCurrentScore(newCurrentScore), Increase(increase) {}

    int NewCurrentScore = 0;
    int Increase = 0;
};

struct OnCurrentScoreDecrease : IEvent {
    OnCurrentScoreDecrease() = default;
    OnCurrentScoreDecrease(int newCurrentScore, int decrease)
        : NewCurrentScore(newCurrentScore), Decrease(decrease) {}

    int NewCurrentScore = 0;
    int Decrease = 0;
};

struct OnHighScoreSet : IEvent {
    explicit OnHighScoreSet(int newHighScore = 0) : NewHighScore(newHighScore) {}

    int NewHighScore;
};

struct OnHighScoreIncrease : IEvent {
    OnHighScoreIncrease() = default;
    OnHighScoreIncrease(int newHighScore, int increase) : NewHighScore(newHighScore), Increase(increase) {}

    int NewHighScore = 0;
    int Increase = 0;
};

}  // namespace Ferrobin::Framework::Events
