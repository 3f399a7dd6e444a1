/*
 * Checks reading, writing and arithmetic of dates, and the clock that hands them out. The DateTime
 * tests are plain and need no engine. The clock test uses the fixture, whose scripted clock runs
 * with the frames, and then switches to the machine's clock to look at the time zone.
 */
#include "engine/platform/date_time.h"

#include <cstdlib>
#include <ctime>

#include "engine/platform/clock.h"
#include "support/engine_test.h"

namespace {

TEST(DateTimeTest, ReadsIsoTextsAndNothingElse) {
    // An offset is accepted but not applied: 08:08:33 with +08:00 stays 08:08:33. Fractions keep
    // their digits except for trailing zeros.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29", "2024-02-29T00:00:00"},
        {" 2024-03-01 08:00:10 ", "2024-03-01T08:00:10"},
        {"2026-12-18T08:08:33.1234567+08:00", "2026-12-18T08:08:33.1234567"},
        {"0001-01-01T23:59:59.500000000Z", "0001-01-01T23:59:59.5"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(DateTime::Parse(text).value().IsoText(), written);

    for (const char* text : {"", "2023-02-29", "2024-13-01", "0000-01-01", "2024-3-1", "2024-03-01T24:00:00",
                             "2024-03-01T08:00", "2024-03-01T08:00:00.", "2024-03-01x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTimeTest, ReadsAndWritesHttpDates) {
    const DateTime date = DateTime::ParseHttp("Fri, 01 Mar 2024 08:00:00 GMT").value();
    EXPECT_EQ(date, DateTime(2024, 3, 1, 8));
    EXPECT_EQ(date.UnixSeconds(), 1709280000);
    EXPECT_EQ(date.AddDays(-1).HttpText(), "Thu, 29 Feb 2024 08:00:00 GMT");
    for (const char* text : {"yesterday", "Fri, 01 Mrz 2024 08:00:00 GMT", "Fri, 31 Apr 2024 08:00:00 GMT",
                             "Fri, 01 Mar 2024 08:00:00"}) {
        EXPECT_FALSE(DateTime::ParseHttp(text)) << text;
    }
}

TEST(DateTimeTest, CountsWholeDaysTowardZero) {
    const DateTime eve(2023, 12, 31, 23, 59, 59);
    EXPECT_EQ(eve.AddSeconds(1), DateTime(2024, 1, 1));
    // From 23:59:59 to noon is just over 12 hours, so no whole day. Counted from that day's
    // midnight it is 36 hours, which makes one. The negative case is a little over 36 hours and
    // gives -1, where rounding down would give -2.
    EXPECT_EQ(DateTime(2024, 1, 1, 12).DaysSince(eve), 0);
    EXPECT_EQ(DateTime(2024, 1, 1, 12).DaysSince(eve.Date()), 1);
    EXPECT_EQ(eve.DaysSince(DateTime(2024, 1, 2, 12)), -1);
}

using ClockTest = EngineTest;

TEST_F(ClockTest, OnlyTheMachinesClockFollowsItsTimeZone) {
    // POSIX zone texts count westward, so "CST-8" is eight hours ahead of UTC.
    setenv("TZ", "CST-8", 1);
    tzset();
    const DateTime start = Clock::Now();
    StepSeconds(2);
    EXPECT_NEAR(Clock::Now().SecondsSince(start), 2, 1e-4);
    // The scripted clock ignores the zone that was just set, which keeps other tests the same on
    // every machine.
    EXPECT_EQ(Clock::Now(), Clock::UtcNow());

    // Starting without a fixed time hands over to the machine's clock, and from here on the zone
    // counts: 20:00 becomes 04:00 on the next day.
    Clock::Start(std::nullopt);
    EXPECT_EQ(Clock::UtcOffsetMinutes(), 8 * 60);
    EXPECT_EQ(Clock::ToLocal(DateTime(2024, 3, 1, 20)), DateTime(2024, 3, 2, 4));
}

}  // namespace
