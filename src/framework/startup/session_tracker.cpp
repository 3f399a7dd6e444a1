#include "framework/startup/session_tracker.h"

#include <limits>

#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "framework/save/save_system.h"

namespace Ferrobin::Framework {
namespace {

constexpr std::string_view SessionNumberKey = "sessionNumber";
constexpr std::string_view InstallTimeKey = "installDate";

}  // namespace

SessionTracker::SessionTracker(ISaveSystem& saveSystem) : _installTime(Clock::Now()) {
    if (saveSystem.HasKey(InstallTimeKey)) {
        _installTime = saveSystem.GetValue<DateTime>(InstallTimeKey);
    } else {
        saveSystem.SetValue(InstallTimeKey, _installTime);
    }
    _sessionNumber = saveSystem.GetValue(SessionNumberKey, 0);
    if (_sessionNumber < std::numeric_limits<int>::max()) ++_sessionNumber;
    saveSystem.SetValue(SessionNumberKey, _sessionNumber);
}

float SessionTracker::SessionTime() const {
    return static_cast<float>(Application::SessionMilliseconds());
}

std::int64_t SessionTracker::SessionId() const {
    return Application::SessionId();
}

}  // namespace Ferrobin::Framework
