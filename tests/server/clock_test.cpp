/*
 * Checks the two clock helpers as plain functions of their arguments: one turns a text into
 * minutes after midnight, the other gives the seconds left in a window of the day, or nothing
 * outside it.
 */
#include "server/core/clock.h"

#include <gtest/gtest.h>

namespace server {
namespace {

constexpr std::int64_t kMinuteMs = 60'000;

TEST(ServerDay, ReadsClockTextsAsMinutesAfterMidnight) {
    EXPECT_EQ(minutesOfClock("00:00"), 0);
    EXPECT_EQ(minutesOfClock("12:30"), 750);
    EXPECT_EQ(minutesOfClock("23:59"), 1'439);
    EXPECT_EQ(minutesOfClock("8"), 480);
    // A text without a clock reads as midnight, not as an error, so the result alone cannot tell
    // it from 00:00.
    EXPECT_EQ(minutesOfClock("Every day"), 0);
}

TEST(ServerDay, CountsTheSecondsLeftOnlyWithinTheHoursOfTheDay) {
    // A whole number of days is a midnight, so what is added below is the time of day itself.
    const std::int64_t someDay = 20'000 * kDayMs;
    const std::int32_t from = 12 * 60, to = 14 * 60;
    EXPECT_EQ(secondsLeftBetween(someDay + from * kMinuteMs, from, to), 2 * 3'600) << "the first minute is in";
    // 90.5 seconds into the 7,200 leaves 7,109.5, which rounds down to 7,109, that is 7,200 - 91.
    EXPECT_EQ(secondsLeftBetween(someDay + from * kMinuteMs + 90'500, from, to), 2 * 3'600 - 91)
        << "whole seconds, rounded down";
    EXPECT_EQ(secondsLeftBetween(someDay + from * kMinuteMs - 1, from, to), std::nullopt);
    EXPECT_EQ(secondsLeftBetween(someDay + to * kMinuteMs, from, to), std::nullopt) << "the last minute is out";
    // The same hours of the next day open again.
    EXPECT_EQ(secondsLeftBetween(someDay + kDayMs + 13 * 60 * kMinuteMs, from, to), 3'600);
    // A window from 14:00 to 12:00 does not wrap past midnight; it is closed even at 13:00.
    EXPECT_EQ(secondsLeftBetween(someDay + 13 * 60 * kMinuteMs, to, from), std::nullopt) << "an empty window";
}

}  // namespace
}  // namespace server
