// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/SimulatedProgrammer.h"

#include "hardware/InstalledBus.h"
#include "hardware/PortSet.h"
#include "hardware/PortTable.h"
#include "hardware/ShiftChains.h"
#include "hardware/SimulatedBus.h"
#include "hardware/TimerCount.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {
using std::chrono::nanoseconds;

constexpr std::uint16_t Data = 0x378;
constexpr std::uint16_t Status = 0x379;
constexpr std::uint16_t Control = 0x37A;

// The four bits a status byte carries, read the way the PC side reads them: SELECT,
// PAPER END, the complement of BUSY and ACK as bits 3 to 0.
std::uint8_t NibbleOf(std::uint8_t status)
{
    return static_cast<std::uint8_t>(((status >> 4) & 1) << 3 | ((status >> 5) & 1) << 2 |
                                     (((status >> 7) & 1) ^ 1) << 1 | ((status >> 6) & 1));
}

// A programmer on a bus of its own, on a clock that moves on by 100 ns at every read.
struct ProgrammerOnItsBus {
    nanoseconds time{1'000};
    SimulatedBus bus;
    SimulatedProgrammer programmer{bus, Data, [this] { return time += nanoseconds(100); }};
};

TEST(SimulatedProgrammerTest, PresentsTheUpperHalfWhileInitIsHighAndTheLowerWhileLow)
{
    ProgrammerOnItsBus on;
    for (const std::uint8_t byte : {0xA5, 0x00, 0xFF, 0x1E, 0x80, 0x01}) {
        SCOPED_TRACE(int(byte));
        if (byte != SimulatedProgrammer::DefaultPresentedByte)
            on.programmer.setPresentedByte(byte);
        on.bus.out(Control, 0x0F);
        EXPECT_EQ(NibbleOf(on.bus.in(Status)), byte >> 4);
        on.bus.out(Control, 0x0B);
        EXPECT_EQ(NibbleOf(on.bus.in(Status)), byte & 0x0F);
        EXPECT_EQ(on.bus.in(Status) & 0x0F, 0x0F);
    }
}

TEST(SimulatedProgrammerTest, OtherPortsHaveNothingConnected)
{
    ProgrammerOnItsBus on;
    for (const std::uint16_t base : {0x278, 0x3BC, 0x2BC}) {
        on.bus.out(base, 0x20);
        on.bus.out(base, 0x60);
        on.bus.out(base + 2, 0x0F);
        EXPECT_EQ(on.bus.in(base + 1), 0x7F) << base;
    }
    EXPECT_EQ(on.programmer.upperChain().shiftRegister(), 0x00);
    EXPECT_FALSE(on.programmer.initHigh());
    EXPECT_TRUE(on.programmer.trace().changes().empty());
}

TEST(SimulatedProgrammerTest, DataWritesDriveBothChains)
{
    ProgrammerOnItsBus on;
    for (const std::uint8_t value : {0x22, 0x66, 0x22, 0x33, 0x22, 0xAA})
        on.bus.out(Data, value);
    EXPECT_EQ(on.programmer.upperChain().latch(), 0x01);
    EXPECT_EQ(on.programmer.lowerChain().latch(), 0x01);
    EXPECT_TRUE(on.programmer.upperChain().outputEnabled());
    EXPECT_TRUE(on.programmer.lowerChain().outputEnabled());
    EXPECT_EQ(on.programmer.timing().measuredWaits(), 10);
}

TEST(SimulatedProgrammerTest, TracesEveryChangeOfTheLevelsWithItsTime)
{
    ProgrammerOnItsBus on;
    on.bus.out(Data, 0x00);    // changes nothing
    on.bus.out(Data, 0x01);    // at 1,300
    on.bus.out(Control, 0x04); // at 1,400: INIT high, STROBE, AUTOFEED, SELECT IN stay high; upper half A shows
    on.programmer.setPresentedByte(0x35); // at 1,500: upper half 3
    on.programmer.setPresentedByte(0x3C); // the upper half stays: no change
    const auto& changes = on.programmer.trace().changes();
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(on.programmer.trace().start(), nanoseconds(1'100));
    EXPECT_EQ(changes[0].at, nanoseconds(1'300));
    EXPECT_EQ(changes[0].levels, ConnectorLevels(0x01, 0x00, 0x5));
    EXPECT_EQ(changes[1].at, nanoseconds(1'400));
    EXPECT_EQ(changes[1].levels, ConnectorLevels(0x01, 0x04, 0xA));
    EXPECT_EQ(changes[2].at, nanoseconds(1'500));
    EXPECT_EQ(changes[2].levels, ConnectorLevels(0x01, 0x04, 0x3));
}

TEST(SimulatedProgrammerTest, TracesTheBeginningOfEachStepWithItsTimeBesideTheLevels)
{
    ProgrammerOnItsBus on;
    on.programmer.stepBegins(1); // at 1,200
    on.bus.out(Data, 0x01);      // at 1,300, in step 1
    on.programmer.stepBegins(1); // step 1 runs already: no change
    on.programmer.stepBegins(2); // at 1,500
    const LineTrace::Change expected[] = {
        {nanoseconds(1'200), ConnectorLevels(0x00, 0x00, 0x5), 1},
        {nanoseconds(1'300), ConnectorLevels(0x01, 0x00, 0x5), 1},
        {nanoseconds(1'500), ConnectorLevels(0x01, 0x00, 0x5), 2},
    };
    const auto& changes = on.programmer.trace().changes();
    ASSERT_EQ(changes.size(), std::size(expected));
    for (std::size_t index = 0; index < changes.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(changes[index].at, expected[index].at);
        EXPECT_EQ(changes[index].levels, expected[index].levels);
        EXPECT_EQ(changes[index].step, expected[index].step);
    }
}

TEST(SimulatedProgrammerTest, TellsTheListenerOfEveryEventOnItsPort)
{
    ProgrammerOnItsBus on;
    int told = 0;
    on.programmer.setChangeListener([&told] { ++told; });
    on.bus.out(Data, 0x10);
    on.bus.out(Control, 0x04);
    on.bus.in(Status);
    on.programmer.setPresentedByte(0x11);
    on.bus.out(0x278, 0x10);
    EXPECT_EQ(told, 4);
}

// A timer count that falls by one step at every read, and a clock that moves on by
// one step of the count at every read: each delay then lasts exactly its reads. At
// read jumpAt the count jumps 40 steps down at once, which ends the delay that is
// waiting for its target early (or shortens the long one by 40 steps).
struct ScriptedTimer {
    int jumpAt = -1;
    std::int64_t reads = 0;
    std::uint16_t count = 60'000;

    std::uint16_t read()
    {
        if (++reads == jumpAt)
            count = static_cast<std::uint16_t>(count - 40);
        return count--;
    }
    nanoseconds now() const { return nanoseconds(reads * 1'000'000'000 / static_cast<std::int64_t>(TimerHz)); }
};

TEST(SimulatedProgrammerTest, CountsTheOneDelayOfAShiftThatReturnsEarly)
{
    struct Case {
        int jumpAt;
        std::optional<WaitKind> shortWait;
    };
    // A short delay takes 31 reads, the long one 191: reads 1 to 31 are the wait
    // before the first clock, 32 to 62 the first clock high, 63 to 93 the clock low
    // after it; the store pulse takes reads 745 to 935, the wait before the final
    // line 936 to 966.
    const Case cases[] = {
        {-1, std::nullopt},
        {10, WaitKind::BitSetup},
        {41, WaitKind::ClockHigh},
        {72, WaitKind::ClockLow},
        {800, WaitKind::StorePulse},
        {950, WaitKind::StoreToFinal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jumpAt);
        ScriptedTimer timer{c.jumpAt};
        const ScopedTimerCount count([&timer] { return timer.read(); });
        InstalledBus<SimulatedBus> port;
        SimulatedProgrammer programmer(port.bus, Data, [&timer] { return timer.now(); });
        SetPortSet(TableRow(1).base);
        SendHighChain(0x5A);

        EXPECT_EQ(programmer.upperChain().latch(), 0x5A);
        const TimingWatch& watch = programmer.timing();
        ASSERT_TRUE(watch.lastTransfer());
        EXPECT_EQ(watch.lastTransfer()->kind, TransferKind::UpperShift);
        EXPECT_TRUE(watch.lastTransfer()->complete);
        EXPECT_EQ(watch.measuredWaits(), 26);
        EXPECT_EQ(watch.shortfalls(), c.shortWait ? 1 : 0);
        for (const MeasuredWait& wait : watch.lastTransfer()->waits) {
            if (wait.shortfall) {
                EXPECT_EQ(wait.kind, c.shortWait) << RuleFor(wait.kind).name;
            }
        }
    }
}

TEST(SimulatedProgrammerTest, ConnectedToABusShowsItsRegistersAndA5OnTheStatusPins)
{
    SimulatedBus bus;
    bus.out(Data, 0x5A);
    bus.out(Control, 0x04); // INIT high
    nanoseconds time{0};
    SimulatedProgrammer programmer(bus, Data, [&time] { return ++time; });
    // The pins stand as the registers found; A5's upper half while INIT is high, its
    // lower half once INIT goes low.
    EXPECT_EQ(programmer.trace().initialLevels(), ConnectorLevels(0x5A, 0x04, 0xA));
    EXPECT_EQ(NibbleOf(bus.in(Status)), 0xA);
    bus.out(Control, 0x00);
    EXPECT_EQ(NibbleOf(bus.in(Status)), 0x5);
    EXPECT_EQ(programmer.trace().currentLevels(), ConnectorLevels(0x5A, 0x00, 0x5));
}

TEST(SimulatedProgrammerTest, OnACardsPortAtABaseOfItsOwnAnswersItsStatusRegister)
{
    SimulatedBus bus;
    nanoseconds time{0};
    const SimulatedProgrammer programmer(bus, 0xD010, [&time] { return ++time; });
    bus.out(0xD012, 0x04); // INIT high: the upper half of A5
    EXPECT_EQ(NibbleOf(bus.in(0xD011)), 0xA);
    bus.out(0xD012, 0x00);
    EXPECT_EQ(NibbleOf(bus.in(0xD011)), 0x5);
    EXPECT_EQ(bus.in(Status), 0x7F); // LPT1 has nothing connected
}

TEST(SimulatedProgrammerTest, LeavesTheBusAsItWasWhenItGoes)
{
    SimulatedBus bus;
    nanoseconds time{0};
    auto programmer = std::make_unique<SimulatedProgrammer>(bus, Data, [&time] { return ++time; });
    programmer.reset();
    bus.out(Data, 0x5A);
    bus.out(Status, 0x33);
    EXPECT_EQ(bus.in(Status), 0x33);
}
} // namespace
