#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A calendar date and a time of day as a wall clock shows them, with no time zone. The default is the
/// zero date, 0001-01-01T00:00:00.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(double seconds);

    /// Reads "2024-03-01", or that followed by "T" or a space and "08:00:00" with an optional fraction. A
    /// closing "Z" or "+08:00" is allowed and changes nothing.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads "Fri, 01 Mar 2024 08:00:00 GMT". The result is universal time: see `Clock::ToLocal`.
    static std::optional<DateTime> ParseHttp(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// The midnight that began this day.
    DateTime Date() const;

    DateTime AddDays(int days) const;
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;
    /// Whole days, counted toward zero.
    int DaysSince(DateTime earlier) const;
    std::int64_t UnixSeconds() const;

    /// "2024-03-01".
    std::string DateText() const;
    /// "2024-03-01T08:00:00", followed by the fraction of a second if there is one.
    std::string IsoText() const;
    /// "Fri, 01 Mar 2024 08:00:00 GMT", taking this as universal time.
    std::string HttpText() const;

    auto operator<=>(const DateTime&) const = default;

private:
    DateTime AddTicks(std::int64_t ticks) const;

    /// Tenths of a microsecond since the zero date.
    std::int64_t _ticks = 0;
};
