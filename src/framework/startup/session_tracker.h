#pragma once

#include <cstdint>

#include "engine/platform/date_time.h"

namespace Ferrobin {

class ISaveSystem;

class ISessionTracker {
public:
    virtual ~ISessionTracker() = default;

    /// Milliseconds since the session began.
    virtual float SessionTime() const = 0;
    virtual std::int64_t SessionId() const = 0;
    /// 1 at the first launch.
    virtual int SessionNumber() const = 0;
    /// Local time; the zero date when the stored one cannot be read.
    virtual DateTime InstallTime() const = 0;
};

namespace Framework {

/// Making one counts a launch in the save file, and notes the date of the first.
class SessionTracker : public ISessionTracker {
public:
    explicit SessionTracker(ISaveSystem& saveSystem);

    float SessionTime() const override;
    std::int64_t SessionId() const override;
    int SessionNumber() const override { return _sessionNumber; }
    DateTime InstallTime() const override { return _installTime; }

private:
    int _sessionNumber = 0;
    DateTime _installTime;
};

}  // namespace Framework
}  // namespace Ferrobin
