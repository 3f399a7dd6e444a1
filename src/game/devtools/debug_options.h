#pragma once

#include <string>

#include "framework/events/app_events.h"

/// What the options console shows.
class DebugOptions {
public:
    static DebugOptions& Current();

    /// Filled in by a `DebugIdResolver`.
    std::string PlayerId;
    Ferrobin::CustomUserIdType PlayerIdType = Ferrobin::CustomUserIdType::DeviceUniqueIdentifier;

    // Whether each analytics service is running. None is part of this game.
    static constexpr bool EngineAnalytics = false;
    static constexpr bool SocialAnalytics = false;
    static constexpr bool InstallAttribution = false;
    static constexpr bool AnalyticsSdk = false;

    void RemoveAllSavedData();
};
