// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/Delays.h"
#include "hardware/TimerCount.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {
// A count that follows a script of readings, then falls by one per read; every read is kept.
class ScriptedCount {
public:
    explicit ScriptedCount(std::vector<std::uint16_t> script) : script(std::move(script)) {}

    std::uint16_t next()
    {
        const std::uint16_t value = position < script.size() ? script[position] : static_cast<std::uint16_t>(reads.back() - 1);
        ++position;
        reads.push_back(value);
        return value;
    }
    std::vector<std::uint16_t> reads;

private:
    std::vector<std::uint16_t> script;
    ScopedTimerCount source{[this] { return next(); }};
    std::size_t position = 0;
};

struct DelayCase {
    const char* name;
    std::function<void()> delay;
    std::uint16_t threshold;
    std::uint16_t span;
};

// Thresholds and spans written out: the delays must keep them.
const DelayCase Delays[] = {{"short", ShortDelay, 50, 30}, {"long", LongDelay, 500, 190}};

TEST(DelaysTest, EndAfterExactlyTheirSpanOnAFallingCount)
{
    for (const auto& c : Delays) {
        SCOPED_TRACE(c.name);
        ScriptedCount count({40000});
        c.delay();
        ASSERT_EQ(count.reads.size(), c.span + 1u);
        EXPECT_EQ(count.reads.back(), 40000 - c.span);
    }
}

TEST(DelaysTest, StartedBelowTheThresholdWaitForTheReloadBeforeFixingTheTarget)
{
    for (const auto& c : Delays) {
        SCOPED_TRACE(c.name);
        const auto below = static_cast<std::uint16_t>(c.threshold - 1);
        ScriptedCount count({below, 3, 0, c.threshold});
        c.delay();
        // The target is the threshold less the span, not the first reading less it.
        EXPECT_EQ(count.reads.back(), c.threshold - c.span);
        EXPECT_EQ(count.reads.size(), 4u + c.span);
    }
}

TEST(DelaysTest, HeldUpPastZeroWaitOneFullPeriodForTheTargetAgain)
{
    for (const auto& c : Delays) {
        SCOPED_TRACE(c.name);
        const std::uint16_t start = 1000;
        const auto target = static_cast<std::uint16_t>(start - c.span);
        // The thread wakes after the count ran through zero and reloaded: well above the target.
        ScriptedCount count({start, 65535, 64000});
        c.delay();
        EXPECT_EQ(count.reads.back(), target);
        EXPECT_EQ(count.reads.size(), 3u + (64000u - target));
    }
}

TEST(DelaysTest, OnTheSubstituteCountLastMoreThanTheirSpanLessOneStep)
{
    const std::chrono::nanoseconds offsets[] = {std::chrono::nanoseconds(0), std::chrono::hours(24 * 40)};
    for (const auto offset : offsets) {
        SCOPED_TRACE(offset.count());
        const ScopedTimerCount shifted([offset] { return TimerCountAt(MonotonicNow() + offset); });
        for (const auto& c : Delays) {
            SCOPED_TRACE(c.name);
            for (int repeat = 0; repeat < 20; ++repeat) {
                const auto begin = MonotonicNow();
                c.delay();
                const auto elapsed = MonotonicNow() - begin;
                const auto minimum = std::chrono::nanoseconds((c.span - 1) * 1'000'000'000LL / TimerHz);
                EXPECT_GT(elapsed, minimum);
            }
        }
    }
}
} // namespace
