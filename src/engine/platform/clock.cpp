/*
 * Answers from the system clock, or from a simulated time that stands still between calls to
 * `Advance`.
 */
#include "engine/platform/clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace {

std::atomic<bool> simulated = false;
std::atomic<DateTime> simulatedNow;

// The offset is the one in force at the given moment, so a summer date gets summer time even in
// winter.
int OffsetSecondsAt(DateTime universal) {
    if (simulated) return 0;
    const std::time_t moment = universal.UnixSeconds();
    std::tm local{};
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace

DateTime Clock::Now() {
    return ToLocal(UtcNow());
}

DateTime Clock::UtcNow() {
    if (simulated) return simulatedNow;
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(sinceEpoch.count());
}

DateTime Clock::ToLocal(DateTime universal) {
    return universal.AddSeconds(OffsetSecondsAt(universal));
}

int Clock::UtcOffsetMinutes() {
    return OffsetSecondsAt(UtcNow()) / 60;
}

void Clock::Start(std::optional<DateTime> simulatedFrom) {
    // The date is stored before the flag, so a thread that sees the simulation begin finds its
    // date in place.
    simulatedNow = simulatedFrom.value_or(DateTime());
    simulated = simulatedFrom.has_value();
}

void Clock::Advance(float seconds) {
    // Loading and storing are separate operations, so only one thread may advance the clock.
    simulatedNow = simulatedNow.load().AddSeconds(seconds);
}
