// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/TimingWatch.h"

#include "hardware/TimerCount.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using std::chrono::nanoseconds;

// The length of a number of timer count steps, rounded down to whole nanoseconds.
nanoseconds Steps(double steps)
{
    // The cast cuts off the fraction, so Steps(29) is 24,304 ns, just under the limit of 24,304.76
    // ns, and counts as short. Rows near a limit therefore use values such as 28.5 and 29.5
    // instead of the limit itself.
    return nanoseconds(static_cast<std::int64_t>(steps * 1e9 / static_cast<double>(TimerHz)));
}

// A count that has fallen by span steps may have begun just before a step, so the true time can be
// almost one step less. That is why the limit is span less one.
TEST(TimingWatchTest, AShortfallIsAWaitShorterThanSpanLessOneSteps)
{
    struct Case {
        // The year is about 3.2e16 ns; multiplied by TimerHz, over a million, it would pass what
        // 64 bits hold, so this row catches a comparison that overflows.
        nanoseconds length;
        std::uint16_t span;
        bool shortfall;
    };
    // 29 steps are 24,304.76 ns, 189 steps 158,399.98 ns.
    const Case cases[] = {
        {nanoseconds(24'304), 30, true},    {nanoseconds(24'305), 30, false},
        {nanoseconds(158'399), 190, true},  {nanoseconds(158'401), 190, false},
        {nanoseconds(0), 30, true},         {std::chrono::hours(24 * 365), 190, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length.count());
        EXPECT_EQ(IsShortfall(c.length, c.span), c.shortfall);
    }
}

struct Write {
    double afterSteps; // since the write before
    std::uint8_t data;
};

// Reduces a MeasuredWait to the two fields the rows state; the defaulted comparison lets EXPECT_EQ
// compare whole vectors of them.
struct Measured {
    WaitKind kind;
    bool shortfall;
    friend bool operator==(const Measured&, const Measured&) = default;
};

// A watch fed with data writes, from data 0x00, each a number of steps after the last.
struct WatchedLines {
    TimingWatch watch;
    // The time and the data value stay between calls of feed, so a second call goes on where the
    // first stopped.
    nanoseconds at{1'000'000};
    std::uint8_t data = 0x00;

    // Feeds the writes and gives what the last transfer measured.
    std::vector<Measured> feed(const std::vector<Write>& writes)
    {
        for (const Write& write : writes) {
            at += Steps(write.afterSteps);
            // The watch gets the old and the new value, so data may only be updated after this
            // call. Writes that change nothing are passed on too, since they can start or end a
            // wait.
            watch.dataWritten(at, data, write.data);
            data = write.data;
        }
        std::vector<Measured> measured;
        // Before the first transfer there is nothing to read, and the result stays empty. Waits of
        // earlier transfers are not in the result either.
        if (watch.lastTransfer())
            for (const MeasuredWait& wait : watch.lastTransfer()->waits)
                measured.push_back({wait.kind, wait.shortfall});
        return measured;
    }
};

TEST(TimingWatchTest, MeasuresEachWaitOfAShiftAgainstItsSpan)
{
    struct Case {
        const char* what;
        std::vector<Write> writes;
        std::vector<Measured> measured;
    };
    // In the upper chain 0x20 is the bit line, 0x40 the clock, 0x10 store and 0x80 the final line;
    // the lower chain has the same order in the low four bits. The short waits need 29 steps and
    // the store pulse 189, so 28.5 and 188 fall short while 29.1 passes. A row that starts with
    // the clock has no bit write before it and so no BitSetup.
    const Case cases[] = {
        {"bit line before clock", {{0, 0x20}, {29.5, 0x60}}, {{WaitKind::BitSetup, false}}},
        {"bit line before clock, short", {{0, 0x20}, {28.5, 0x60}}, {{WaitKind::BitSetup, true}}},
        {"bit line written unchanged counts", {{0, 0x00}, {29.5, 0x40}}, {{WaitKind::BitSetup, false}}},
        {"clock high",
         {{0, 0x20}, {30, 0x60}, {28, 0x20}},
         {{WaitKind::BitSetup, false}, {WaitKind::ClockHigh, true}}},
        {"clock low before the next bit",
         {{0, 0x40}, {30, 0x00}, {10, 0x00}},
         {{WaitKind::ClockHigh, false}, {WaitKind::ClockLow, true}}},
        {"clock low before store",
         {{0, 0x04}, {30, 0x00}, {30, 0x01}},
         {{WaitKind::ClockHigh, false}, {WaitKind::ClockLow, false}}},
        {"store pulse",
         {{0, 0x04}, {30, 0x00}, {30, 0x01}, {188, 0x00}},
         {{WaitKind::ClockHigh, false}, {WaitKind::ClockLow, false}, {WaitKind::StorePulse, true}}},
        {"store to final",
         {{0, 0x10}, {190, 0x00}, {29.1, 0x80}},
         {{WaitKind::StorePulse, false}, {WaitKind::StoreToFinal, false}}},
        {"lower chain",
         {{0, 0x02}, {1, 0x06}, {30, 0x02}},
         {{WaitKind::BitSetup, true}, {WaitKind::ClockHigh, false}}},
        {"clearing the register before a shift is not timed", {{0, 0x80}, {0, 0x00}, {0, 0x20}}, {}},
        {"several lines at once are no transfer", {{0, 0xF0}, {0, 0x0F}, {0, 0x00}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs a new watch, or the last transfer of the row before would show up in its
        // result.
        WatchedLines lines;
        EXPECT_EQ(lines.feed(c.writes), c.measured);
    }
}

TEST(TimingWatchTest, CountsShortfallsAndStartsANewTransferAfterTheFinalLine)
{
    WatchedLines lines;
    const TimingWatch& watch = lines.watch;
    // Six writes one step apart give five waits, each too short: bit setup, clock high, clock low,
    // store pulse and store to final. The rise of 0x80 completes the transfer.
    lines.feed({{0, 0x20}, {1, 0x60}, {1, 0x20}, {1, 0x30}, {1, 0x20}, {1, 0xA0}});
    ASSERT_TRUE(watch.lastTransfer());
    EXPECT_EQ(watch.lastTransfer()->kind, TransferKind::UpperShift);
    EXPECT_TRUE(watch.lastTransfer()->complete);
    EXPECT_EQ(watch.lastTransfer()->shortfalls(), 5);
    lines.feed({{0, 0x00}, {30, 0x02}, {30, 0x06}});
    EXPECT_EQ(watch.lastTransfer()->kind, TransferKind::LowerShift);
    EXPECT_EQ(watch.lastTransfer()->waits.size(), 1u);
    EXPECT_EQ(watch.lastTransfer()->shortfalls(), 0);
    // The totals run on over transfers: 5 + 0 shortfalls, 5 + 1 waits.
    EXPECT_EQ(watch.shortfalls(), 5);
    EXPECT_EQ(watch.measuredWaits(), 6);
}

// INIT is bit 2 of the control byte: 0x0F holds it high and 0x0B low. Each wait needs 189 steps,
// so 189.5 passes and 188.9 falls short.
TEST(TimingWatchTest, TimesTheStatusReadAroundEachChangeOfInit)
{
    struct Case {
        double initHighToRead, readToInitLow, initLowToRead;
        std::vector<bool> shortfalls;
    };
    const Case cases[] = {
        {189.5, 190, 200, {false, false, false}},
        {100, 190, 190, {true, false, false}},
        {190, 0, 190, {false, true, false}},
        {190, 190, 188.9, {false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.initHighToRead);
        TimingWatch watch;
        nanoseconds at(5'000'000);
        watch.controlWritten(at, 0x0B, 0x0F);
        // Writing 0x0F again leaves INIT high and must add no wait of its own.
        watch.controlWritten(at += Steps(1), 0x0F, 0x0F);
        watch.statusRead(at += Steps(c.initHighToRead), 0x0F);
        watch.controlWritten(at += Steps(c.readToInitLow), 0x0F, 0x0B);
        watch.statusRead(at += Steps(c.initLowToRead), 0x0B);
        ASSERT_TRUE(watch.lastTransfer());
        const TransferTiming& read = *watch.lastTransfer();
        EXPECT_EQ(read.kind, TransferKind::StatusRead);
        EXPECT_TRUE(read.complete);
        // The loop below indexes three waits, so any other count has to stop the test here.
        ASSERT_EQ(read.waits.size(), 3u);
        const WaitKind kinds[] = {WaitKind::InitHighBeforeRead, WaitKind::ReadToInitLow, WaitKind::InitLowBeforeRead};
        for (std::size_t index = 0; index < 3; ++index) {
            EXPECT_EQ(read.waits[index].kind, kinds[index]);
            EXPECT_EQ(read.waits[index].shortfall, c.shortfalls[index]) << index;
        }
    }
}

// INIT rises with 0xFF and falls with 0x0B, but without a status read in between these are
// ordinary control writes, and no transfer may begin.
TEST(TimingWatchTest, ControlWritesWithoutAReadAreNotTimed)
{
    TimingWatch watch;
    watch.controlWritten(nanoseconds(0), 0x00, 0xFF);
    watch.controlWritten(nanoseconds(1), 0xFF, 0x0B);
    watch.controlWritten(nanoseconds(2), 0x0B, 0x0A);
    EXPECT_FALSE(watch.lastTransfer());
    EXPECT_EQ(watch.measuredWaits(), 0);
}
} // namespace
