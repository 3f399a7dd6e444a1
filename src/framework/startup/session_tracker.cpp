/*
 * Counts launches and remembers the install date in the save system. The constructor does all the
 * loading and saving, so one tracker should be made per launch; session time and id come straight
 * from the application.
 */
#include "framework/startup/session_tracker.h"

#include <limits>

#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "framework/save/save_system.h"

namespace Ferrobin::Framework {
namespace {

constexpr std::string_view sessionNumberKey = "sessionNumber";
constexpr std::string_view installTimeKey = "installDate";

}  // namespace

SessionTracker::SessionTracker(ISaveSystem& saveSystem) : _installTime(Clock::Now()) {
    if (saveSystem.HasKey(installTimeKey)) {
        _installTime = saveSystem.GetValue<DateTime>(installTimeKey);
    } else {
        saveSystem.SetValue(installTimeKey, _installTime);
    }
    _sessionNumber = saveSystem.GetValue(sessionNumberKey, 0);
    // A first launch goes from 0 to 1. At the largest int the count stays put, because signed
    // overflow is undefined.
    if (_sessionNumber < std::numeric_limits<int>::max()) ++_sessionNumber;
    saveSystem.SetValue(sessionNumberKey, _sessionNumber);
}

float SessionTracker::SessionTime() const {
    return static_cast<float>(Application::SessionMilliseconds());
}

std::int64_t SessionTracker::SessionId() const {
    return Application::SessionId();
}

}  // namespace Ferrobin::Framework
