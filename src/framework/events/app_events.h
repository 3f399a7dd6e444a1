/*
 * Records for the typed side of the event bus: a newly generated user id, a change of the pause
 * state, and the app quitting.
 */
#pragma once

#include <string>
#include <utility>

#include "framework/events/event.h"

namespace Ferrobin {

enum class CustomUserIdType { CloudBasedId, DeviceUniqueIdentifier };

namespace Events {

struct OnCustomUserIdGenerated : IEvent {
    OnCustomUserIdGenerated() = default;
    OnCustomUserIdGenerated(Ferrobin::CustomUserIdType customUserIdType, std::string userId)
        : CustomUserIdType(customUserIdType), UserId(std::move(userId)) {}

    // Value-initialised, so a default-made record reads as CloudBasedId with an empty UserId.
    Ferrobin::CustomUserIdType CustomUserIdType{};
    std::string UserId;
};

struct OnAppPauseChanged : IEvent {
    explicit OnAppPauseChanged(bool paused = false) : Paused(paused) {}

    bool Paused;
};

struct OnAppQuit : IEvent {};

}  // namespace Events
}  // namespace Ferrobin
