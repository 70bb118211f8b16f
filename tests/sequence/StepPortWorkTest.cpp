// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/PortSet.h"
#include "sequence/StepPortWork.h"
#include "tests/support/SimulatedPortTest.h"

#include <gtest/gtest.h>

namespace {
using Access = SimulatedBus::Access;
using Kind = Access::Kind;

class StepPortActionsTest : public SimulatedPortTest {};

// The control changes of the steps are read-modify-writes: each reads the register
// the step finds and writes back its change of that value, whatever stood there.
TEST_F(StepPortActionsTest, ControlChangesReadTheRegisterTheyFind)
{
    const struct {
        std::int32_t step;
        std::uint8_t before;
        std::uint8_t written;
    } cases[] = {
        {10, 0x35, 0x01}, // AND 0x0B: INIT and bits 4 to 7 cleared
        {11, 0x30, 0x34}, // INIT set before the status read
        {13, 0x31, 0x30}, // STROBE bit cleared
        {14, 0x30, 0x31}, // STROBE bit set
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        bus.out(PortSet.ControlPort, c.before);
        bus.clearAccesses();
        DoStepPortWork(c.step);
        ASSERT_GE(bus.accesses().size(), 2u);
        EXPECT_EQ(bus.accesses()[0], (Access{Kind::In, PortSet.ControlPort, c.before}));
        EXPECT_EQ(bus.accesses()[1], (Access{Kind::Out, PortSet.ControlPort, c.written}));
    }
}

TEST_F(StepPortActionsTest, OnlyStepsFourAndElevenShowAByteAndOnlyFourteenEndsThePass)
{
    bus.out(PortSet.DataPort, 0x5A);
    bus.scriptStatus({0x10, 0x80}); // halves 0xA and 0x0
    for (std::int32_t step = -1; step <= 16; ++step) {
        SCOPED_TRACE(step);
        if (step == 4)
            bus.out(PortSet.DataPort, 0x5A);
        const StepPortOutcome outcome = DoStepPortWork(step);
        EXPECT_EQ(outcome.endsPass, step == 14);
        if (step == 4)
            EXPECT_EQ(outcome.shown, std::optional<std::uint8_t>(0x5A));
        else if (step == 11)
            EXPECT_EQ(outcome.shown, std::optional<std::uint8_t>(0xA0));
        else
            EXPECT_EQ(outcome.shown, std::nullopt);
    }
}

TEST_F(StepPortActionsTest, StepsWithoutPortWorkLeaveThePortAlone)
{
    for (const std::int32_t step : {0, 1, 9, 12, 15, -1}) {
        SCOPED_TRACE(step);
        bus.clearAccesses();
        DoStepPortWork(step);
        EXPECT_TRUE(bus.accesses().empty());
    }
}
} // namespace
