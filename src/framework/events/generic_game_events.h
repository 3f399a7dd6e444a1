#pragma once

#include <string_view>

namespace Ferrobin::Framework::Events {

/// The commands that buttons send on the event bus.
enum class GenericGameEvents {
    GameLoaded,
    PlayGameRequest,
    LevelCompleteRequest,
    ContinueGameRequest,
    GameOverRequest,
    ReviveRequest,
    StartOverRequest,
    OpenSettingsRequest,
    BackFromSettingsRequest,
    OpenLeaderboardsRequest,
    OpenLevelsMenuRequest,
    OpenSkinsMenuRequest,
    NoAdsIAPRequest,
    None,
};

std::string_view NameOf(GenericGameEvents event);

}  // namespace Ferrobin::Framework::Events
