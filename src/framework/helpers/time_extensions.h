#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/platform/date_time.h"

namespace Ferrobin::Misc::TimeExtensions {

inline constexpr int SECONDS_IN_AN_HOUR = 3600;

/// Cut toward zero.
int hoursToSeconds(float hours);
/// Whole seconds; of a negative time only the whole hours remain.
std::chrono::seconds hoursToTimeSpan(float hours);

DateTime currentUtcTime();
DateTime currentLocalTime();
DateTime utcDateTimeAfterThisHours(float hours);
DateTime localDateTimeAfterThisHours(float hours);

float hoursUntilUtcDateFromNow(DateTime utcDate);
float differenceInMinutesFrom(DateTime time, DateTime fromTime);
/// The present moment is not past.
bool isUtcDateInThePast(DateTime utcDate);

/// A file time counts tenths of a microsecond since 1 January 1601, UTC.
std::string utcToFileTimeString(DateTime utcDate);
/// The default stands in for a text that is not the file time of a date up to the year 9999.
DateTime utcDateTimeFromFileTimeString(std::string_view text, DateTime defaultDate);

}  // namespace Ferrobin::Misc::TimeExtensions
