#pragma once

#include <optional>

#include "engine/platform/date_time.h"

/// The device's wall clock: the machine's, or a simulated one that starts at a given date, moves with the
/// frames and keeps universal time wherever the machine is. Any thread may read it.
namespace Clock {

/// Local time.
DateTime Now();
inline DateTime Today() {
    return Now().Date();
}
DateTime UtcNow();
DateTime ToLocal(DateTime universal);
/// How far local time is ahead of universal time at present.
int UtcOffsetMinutes();

/// For the engine. Without a date the machine's clock is used.
void Start(std::optional<DateTime> simulatedFrom);
void Advance(float seconds);

}  // namespace Clock
