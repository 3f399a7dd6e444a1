/*
 * Gives each event key the text that the bus's warnings print after the enum's type name.
 */
#include "framework/events/generic_game_events.h"

#include <array>

namespace Ferrobin::Framework::Events {

std::string_view NameOf(GenericGameEvents event) {
    // The enum value is the index, so the order must match the enum: ReviveRequest is 5 and takes
    // the sixth entry.
    static constexpr std::array Names{
        "GameLoaded",
        "PlayGameRequest",
        "LevelCompleteRequest",
        "ContinueGameRequest",
        "GameOverRequest",
        "ReviveRequest",
        "StartOverRequest",
        "OpenSettingsRequest",
        "BackFromSettingsRequest",
        "OpenLeaderboardsRequest",
        "OpenLevelsMenuRequest",
        "OpenSkinsMenuRequest",
        "NoAdsIAPRequest",
        "None",
    };
    // Compares the counts only; swapped names would still compile.
    static_assert(Names.size() == static_cast<std::size_t>(GenericGameEvents::None) + 1);
    return Names.at(static_cast<std::size_t>(event));
}

}  // namespace Ferrobin::Framework::Events
