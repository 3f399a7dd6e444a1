/*
 * Names enum values by position, so each array must keep the enum's order; at throws beyond its
 * end.
 */
#include "game/level/game_events.h"

const char* NameOf(GameStateEnum state) {
    constexpr std::array Names{"Paused", "Playing", "Waiting", "LevelEdit"};
    return Names.at(static_cast<std::size_t>(state));
}

const char* NameOf(SwipeSlicingLimitEnum limit) {
    constexpr std::array Names{"NoLimit", "Time", "Distance"};
    return Names.at(static_cast<std::size_t>(limit));
}
