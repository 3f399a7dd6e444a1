/*
 * Converts between hours, moments and file time text. Functions relative to the present read the
 * clock anew on each call. Writing and parsing a file time share one epoch and one split into
 * whole days and the rest of a day, so a change to one side must be matched in the other.
 */
#include "framework/helpers/time_extensions.h"

#include <charconv>

#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/platform/clock.h"

namespace Ferrobin::Misc::TimeExtensions {
namespace {

constexpr std::int64_t TicksPerSecond = 10'000'000;
// 864,000,000,000, too large for 32 bits; the 64-bit TicksPerSecond makes the product 64-bit.
constexpr std::int64_t TicksPerDay = TicksPerSecond * SECONDS_IN_AN_HOUR * 24;

DateTime FileTimeEpoch() {
    return {1601, 1, 1};
}

/// Days and the time of day are counted apart: a double cannot hold centuries to the tick.
std::int64_t FileTime(DateTime date) {
    const std::int64_t days = date.Date().DaysSince(FileTimeEpoch());
    // 1.5 seconds into 2 January 1601 is 1 day and 15,000,000 ticks: 864,015,000,000.
    return days * TicksPerDay + std::llround(date.SecondsSince(date.Date()) * TicksPerSecond);
}

}  // namespace

int hoursToSeconds(float hours) {
    return RoundToInt(std::trunc(hours * SECONDS_IN_AN_HOUR));
}

std::chrono::seconds hoursToTimeSpan(float hours) {
    const float wholeHours = std::trunc(hours);
    // 1.75 hours leave 0.75, which is 45 minutes. For -1.5 the rest is -0.5, raised to 0, so the
    // result is -1 hour.
    const float minutes = std::max(hours - wholeHours, 0.0f) * 60;
    const float wholeMinutes = std::trunc(minutes);
    const float wholeSeconds = std::trunc((minutes - wholeMinutes) * 60);
    return std::chrono::hours(RoundToInt(wholeHours)) + std::chrono::minutes(RoundToInt(wholeMinutes)) +
           std::chrono::seconds(RoundToInt(wholeSeconds));
}

DateTime currentUtcTime() {
    return Clock::UtcNow();
}

DateTime currentLocalTime() {
    return Clock::Now();
}

DateTime utcDateTimeAfterThisHours(float hours) {
    // Widened to double before multiplying, so the seconds are not rounded to a float's precision.
    return currentUtcTime().AddSeconds(static_cast<double>(hours) * SECONDS_IN_AN_HOUR);
}

DateTime localDateTimeAfterThisHours(float hours) {
    return currentLocalTime().AddSeconds(static_cast<double>(hours) * SECONDS_IN_AN_HOUR);
}

float hoursUntilUtcDateFromNow(DateTime utcDate) {
    // Negative once the date has passed.
    return static_cast<float>(utcDate.SecondsSince(currentUtcTime()) / SECONDS_IN_AN_HOUR);
}

float differenceInMinutesFrom(DateTime time, DateTime fromTime) {
    return static_cast<float>(time.SecondsSince(fromTime) / 60);
}

bool isUtcDateInThePast(DateTime utcDate) {
    return utcDate < currentUtcTime();
}

std::string utcToFileTimeString(DateTime utcDate) {
    return ToText(FileTime(utcDate));
}

DateTime utcDateTimeFromFileTimeString(std::string_view text, DateTime defaultDate) {
    text = Trim(text);
    std::int64_t ticks = 0;
    // from_chars does not skip spaces, hence the trim. It stops at the first character that is not
    // a digit, so "123abc" parses as 123 and only the test of the end rejects it.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (error != std::errc() || end != text.data() + text.size()) return defaultDate;
    // The limit is the midnight after 31 December 9999, so that whole day is accepted. Testing
    // first also keeps the day count below within an int.
    if (ticks < 0 || ticks >= FileTime({9999, 12, 31}) + TicksPerDay) return defaultDate;
    const DateTime day = FileTimeEpoch().AddDays(static_cast<int>(ticks / TicksPerDay));
    return day.AddSeconds(static_cast<double>(ticks % TicksPerDay) / TicksPerSecond);
}

}  // namespace Ferrobin::Misc::TimeExtensions
