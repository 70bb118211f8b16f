// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/TimerCount.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {
using std::chrono::nanoseconds;
using std::chrono::seconds;

// The count a step of the timer clock after t; exact reference with 128-bit arithmetic.
std::uint16_t ReferenceCount(nanoseconds t)
{
    const unsigned __int128 steps = static_cast<unsigned __int128>(t.count()) * TimerHz / 1'000'000'000u;
    return static_cast<std::uint16_t>(0u - static_cast<std::uint64_t>(steps));
}

TEST(TimerCountTest, FallsByOnePerTimerStepAndWrapsFromZeroTo65535)
{
    EXPECT_EQ(TimerCountAt(nanoseconds(0)), 0);
    EXPECT_EQ(TimerCountAt(nanoseconds(838)), 0);  // first step ends at 838.1 ns
    EXPECT_EQ(TimerCountAt(nanoseconds(839)), 65535);
    EXPECT_EQ(TimerCountAt(seconds(1)), static_cast<std::uint16_t>(0u - TimerHz));
}

TEST(TimerCountTest, IsExactAtAnyUptime)
{
    // A naive nanoseconds * 1,193,182 passes 64 bits after about 4.3 hours.
    const nanoseconds uptimes[] = {std::chrono::hours(2), std::chrono::hours(5),
                                   std::chrono::hours(24 * 3) + nanoseconds(123'456'789),
                                   std::chrono::hours(24 * 365 * 20) + nanoseconds(999'999'999)};
    for (const auto t : uptimes) {
        SCOPED_TRACE(t.count());
        EXPECT_EQ(TimerCountAt(t), ReferenceCount(t));
        // One second later the count has fallen by exactly 1,193,182 steps.
        EXPECT_EQ(static_cast<std::uint16_t>(TimerCountAt(t) - TimerCountAt(t + seconds(1))),
                  static_cast<std::uint16_t>(TimerHz));
    }
}

TEST(TimerCountTest, CountStepsConvertExactlyBothWaysAtAnyLength)
{
    const std::uint64_t stepCounts[] = {0, 1, 29, 190, TimerHz, TimerHz * 3600 * 24 * 365 * 20 + 12345};
    for (const std::uint64_t steps : stepCounts) {
        SCOPED_TRACE(steps);
        const auto reference = static_cast<std::int64_t>(static_cast<unsigned __int128>(steps) * 1'000'000'000u / TimerHz);
        EXPECT_EQ(CountStepsDuration(steps), nanoseconds(reference));
        // A length rounded down to whole nanoseconds holds the last step only when it
        // ends on a nanosecond.
        const bool endsOnNanosecond = static_cast<unsigned __int128>(steps) * 1'000'000'000u % TimerHz == 0;
        EXPECT_EQ(WholeCountSteps(nanoseconds(reference)), endsOnNanosecond ? steps : steps - 1);
        EXPECT_EQ(WholeCountSteps(nanoseconds(reference + 1)), steps);
    }
    EXPECT_EQ(WholeCountSteps(nanoseconds(-5)), 0u);
    EXPECT_DOUBLE_EQ(CountStepsIn(std::chrono::milliseconds(1)), 1193.182);
}

TEST(TimerCountTest, ReachesTheDelayThresholdsAgainAndAgain)
{
    int aboveFiveHundred = 0;
    for (int ms = 0; ms < 1000; ms += 7)
        aboveFiveHundred += TimerCountAt(std::chrono::milliseconds(ms)) >= 500;
    EXPECT_GT(aboveFiveHundred, 100);
}
} // namespace
