#pragma once

#include <string>

#include "services/sdk/tj_manager.h"

/// Shorthand for the two hubs.
namespace Analytics {

using Attributes = Qm::TjManager::Attributes;

/// An event alone, with a label, or with attributes.
template <class... Detail>
void Send(const std::string& eventId, const Detail&... detail) {
    Qm::TjManager::Instance().TJCustomEvent(eventId, detail...);
}

/// The preference that holds what the last mission advert earned, until that is reported.
inline constexpr std::string_view MissionEcpmKey = "ECPMMISSION";

}  // namespace Analytics
