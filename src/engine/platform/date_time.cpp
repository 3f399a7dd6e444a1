/*
 * Holds a moment as one count of ticks and derives the calendar from it with `std::chrono`. The
 * count splits into whole days, which give year, month and day, and a remainder, which gives the
 * time of day. Both parsers run a `Scanner` to the end without stopping at a mismatch, ask it once
 * whether all went well, and only then build a date. Arithmetic goes through `AddTicks`, which
 * stops at the zero date.
 */
#include "engine/platform/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/format.h"

namespace chrono = std::chrono;

namespace {

constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;
constexpr std::int64_t TicksPerDay = TicksPerSecond * SecondsPerDay;
constexpr chrono::sys_days ZeroDate = chrono::year(1) / 1 / 1;
// 719,162 days, or 62,135,596,800 seconds.
constexpr std::int64_t SecondsBeforeUnixEpoch = -ZeroDate.time_since_epoch().count() * SecondsPerDay;

constexpr std::array<std::string_view, 7> WeekdayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

chrono::sys_days DayOf(std::int64_t ticks) {
    return ZeroDate + chrono::days(ticks / TicksPerDay);
}

// Checks nothing: 30 February gives a value whose `ok()` is false.
chrono::year_month_day Calendar(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

/// Takes a text apart from the left. One mismatch spoils the whole reading.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(Trim(text)) {}

    // Moves on only when the word matches. An empty word matches anywhere, so `Digits` can expect
    // nothing after a number.
    bool Accept(std::string_view word) {
        if (!_rest.starts_with(word)) return false;
        _rest.remove_prefix(word.size());
        return true;
    }

    void Expect(std::string_view word) { _sound &= Accept(word); }
    bool AtDigit() const { return !_rest.empty() && _rest[0] >= '0' && _rest[0] <= '9'; }

    // Takes exactly `count` digits. In "2024-3-01" the month stops after one, which spoils the
    // reading. In "20245-" the year takes four and the 5 trips the expected "-".
    int Digits(int count, std::string_view followedBy = {}) {
        int number = 0;
        for (; count > 0 && AtDigit(); --count, _rest.remove_prefix(1)) number = number * 10 + _rest[0] - '0';
        _sound &= count == 0;
        Expect(followedBy);
        return number;
    }

    /// The name's place in the list, from 1.
    int OneOf(const auto& names, std::string_view followedBy) {
        // The search consumes the name as it finds it. Without a match the result is one past the
        // last place, 13 for a month, but `_sound` is then false and `Found` refuses it.
        const auto name = std::ranges::find_if(names, [this](std::string_view word) { return Accept(word); });
        _sound &= name != names.end();
        Expect(followedBy);
        return static_cast<int>(name - names.begin()) + 1;
    }

    /// "08:00:00", in ticks.
    std::int64_t TimeOfDay() {
        const int hour = Digits(2, ":");
        const int minute = Digits(2, ":");
        const int second = Digits(2);
        // Neither 24:00:00 nor a leap second, 23:59:60, is accepted.
        _sound &= hour < 24 && minute < 60 && second < 60;
        return ((hour * 60 + minute) * 60 + second) * TicksPerSecond;
    }

    /// The digits after the point of a second, in ticks.
    std::int64_t Fraction() {
        _sound &= AtDigit();
        std::int64_t ticks = 0;
        // Each digit is worth a tenth of the one before: "25" gives 2,000,000 + 500,000 ticks.
        // From the eighth digit on the worth is 0, so further digits are read but add nothing.
        for (std::int64_t worth = TicksPerSecond / 10; AtDigit(); worth /= 10) ticks += Digits(1) * worth;
        return ticks;
    }

    // A text without a zone passes. After a sign the form must be "08:00": "0800" lacks the colon
    // and spoils the reading.
    void SkipZone() {
        if (Accept("Z") || !(Accept("+") || Accept("-"))) return;
        Digits(2, ":");
        Digits(2);
    }

    /// Whether the whole text was read, and named a day that exists.
    bool Found(int year, int month, int day) const {
        return _sound && _rest.empty() && year >= 1 && Calendar(year, month, day).ok();
    }

private:
    std::string_view _rest;
    bool _sound = true;
};

}  // namespace

// The fields are not checked here, so a caller with doubtful input has to do that first, as the
// parsers do with `Found`.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : _ticks((chrono::sys_days(Calendar(year, month, day)) - ZeroDate).count() * TicksPerDay +
             ((hour * 60 + minute) * 60 + second) * TicksPerSecond) {}

// A double near today's 1.7 billion seconds resolves about a quarter of a microsecond, so the last
// tick or two are not exact.
DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(1970, 1, 1).AddSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    const int year = scanner.Digits(4, "-");
    const int month = scanner.Digits(2, "-");
    const int day = scanner.Digits(2);
    std::int64_t time = 0;
    if (scanner.Accept("T") || scanner.Accept(" ")) {
        time = scanner.TimeOfDay();
        if (scanner.Accept(".")) time += scanner.Fraction();
        scanner.SkipZone();
    }
    if (!scanner.Found(year, month, day)) return std::nullopt;
    // The time is added as ticks because the constructor has no place for a fraction. A text with
    // only a date gives midnight.
    return DateTime(year, month, day).AddTicks(time);
}

std::optional<DateTime> DateTime::ParseHttp(std::string_view text) {
    Scanner scanner(text);
    // The weekday must be one of the names, but it is not compared with the date.
    scanner.OneOf(WeekdayNames, ", ");
    const int day = scanner.Digits(2, " ");
    const int month = scanner.OneOf(MonthNames, " ");
    const int year = scanner.Digits(4, " ");
    const std::int64_t time = scanner.TimeOfDay();
    scanner.Expect(" GMT");
    if (!scanner.Found(year, month, day)) return std::nullopt;
    return DateTime(year, month, day).AddTicks(time);
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(_ticks)).year());
}

int DateTime::Month() const {
    // A chrono month converts only to `unsigned`, hence the double cast; the same goes for the
    // day.
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(_ticks)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(_ticks)).day()));
}

int DateTime::Hour() const {
    return static_cast<int>(_ticks / TicksPerSecond / 3600 % 24);
}

int DateTime::Minute() const {
    return static_cast<int>(_ticks / TicksPerSecond / 60 % 60);
}

int DateTime::Second() const {
    return static_cast<int>(_ticks / TicksPerSecond % 60);
}

DateTime DateTime::Date() const {
    return AddTicks(-(_ticks % TicksPerDay));
}

DateTime DateTime::AddDays(int days) const {
    // `TicksPerDay` has 64 bits, so the product is not cut to the width of an `int`.
    return AddTicks(days * TicksPerDay);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounding rather than truncating makes 0.1 s exactly 1,000,000 ticks, though no double holds
    // 0.1 exactly.
    return AddTicks(std::llround(seconds * TicksPerSecond));
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    DateTime sum;
    // Going back past the zero date gives the zero date, so adding the same amount again need not
    // return to the start.
    sum._ticks = std::max<std::int64_t>(_ticks + ticks, 0);
    return sum;
}

double DateTime::SecondsSince(DateTime earlier) const {
    // Subtracting as integers first keeps the difference exact until it is converted.
    return static_cast<double>(_ticks - earlier._ticks) / TicksPerSecond;
}

int DateTime::DaysSince(DateTime earlier) const {
    // From 23:00 to 01:00 the next day is 0 days. To count midnights passed, take `Date()` of both
    // first, which gives 1 here.
    return static_cast<int>((_ticks - earlier._ticks) / TicksPerDay);
}

std::int64_t DateTime::UnixSeconds() const {
    // The fraction is dropped while the count is still positive, so times before 1970 round down:
    // half a second before the epoch gives -1.
    return _ticks / TicksPerSecond - SecondsBeforeUnixEpoch;
}

std::string DateTime::DateText() const {
    return fmt::format("{:04}-{:02}-{:02}", Year(), Month(), Day());
}

std::string DateTime::IsoText() const {
    std::string text = fmt::format("{}T{:02}:{:02}:{:02}.{:07}", DateText(), Hour(), Minute(), Second(),
                                   _ticks % TicksPerSecond);
    // ".2500000" becomes ".25". For a whole second all seven zeros go, and the point, removed
    // next, keeps the erasing away from the zeros of the seconds.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string DateTime::HttpText() const {
    // `c_encoding` counts from Sunday as 0, which is why the weekday list begins with "Sun", while
    // months count from 1. The names come from fixed English lists because HTTP dates do not
    // follow the locale.
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT",
                       WeekdayNames[chrono::weekday(DayOf(_ticks)).c_encoding()], Day(),
                       MonthNames[Month() - 1], Year(), Hour(), Minute(), Second());
}
