// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/ShiftChainModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Drives the chain through the data register values in turn, from 0x00.
void Drive(ShiftChainModel& chain, const std::vector<std::uint8_t>& values)
{
    std::uint8_t data = 0x00;
    for (const std::uint8_t value : values) {
        chain.dataChanged(data, value);
        data = value;
    }
}

// The register values of clocking the bits in, most significant first, on the lines.
std::vector<std::uint8_t> ClockIn(const ChainLines& lines, std::uint8_t value, int bits = 8)
{
    std::vector<std::uint8_t> values;
    for (int bit = 7; bit > 7 - bits; --bit) {
        const std::uint8_t b = (value >> bit) & 1 ? lines.bit : 0;
        values.insert(values.end(), {b, static_cast<std::uint8_t>(b | lines.clock), b});
    }
    return values;
}

TEST(ShiftChainModelTest, ShiftsTheBitLineInOnEachClockRiseAndLatchesOnStore)
{
    struct Case {
        ChainLines lines;
        std::uint8_t value;
    };
    const Case cases[] = {{HighChainLines, 0x55}, {HighChainLines, 0xAA}, {LowChainLines, 0x55},
                          {LowChainLines, 0xAA}, {HighChainLines, 0x81}, {LowChainLines, 0x3C}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.value));
        ShiftChainModel chain(c.lines);
        Drive(chain, ClockIn(c.lines, c.value));
        EXPECT_EQ(chain.shiftRegister(), c.value);
        EXPECT_EQ(chain.latch(), 0x00);
        Drive(chain, {c.lines.store, 0x00});
        EXPECT_EQ(chain.latch(), c.value);
    }
}

TEST(ShiftChainModelTest, ThreeBitsShiftTheOlderContentUp)
{
    ShiftChainModel chain(LowChainLines);
    Drive(chain, ClockIn(LowChainLines, 0xFF));
    Drive(chain, ClockIn(LowChainLines, 0x40, 3));
    EXPECT_EQ(chain.shiftRegister(), 0xFA);
}

TEST(ShiftChainModelTest, IgnoresTheOtherChainsLines)
{
    ShiftChainModel chain(HighChainLines);
    Drive(chain, ClockIn(LowChainLines, 0xFF));
    Drive(chain, {LowChainLines.store, LowChainLines.final});
    EXPECT_EQ(chain.shiftRegister(), 0x00);
    EXPECT_EQ(chain.latch(), 0x00);
    EXPECT_FALSE(chain.outputEnabled());
}

TEST(ShiftChainModelTest, FinalLineEnablesTheOutputsWhileHigh)
{
    ShiftChainModel chain(HighChainLines);
    Drive(chain, {0x80});
    EXPECT_TRUE(chain.outputEnabled());
    Drive(chain, {0x80, 0x00});
    EXPECT_FALSE(chain.outputEnabled());
}

TEST(ShiftChainModelTest, EdgesTogetherSampleWhatStoodBefore)
{
    ShiftChainModel chain(HighChainLines);
    // Bit and clock rise together: the old bit (low) goes in.
    Drive(chain, {0x60});
    EXPECT_EQ(chain.shiftRegister(), 0x00);
    // Bit high before the clock, then clock and store together: the latch takes the
    // register as it stood before this shift.
    ShiftChainModel both(HighChainLines);
    Drive(both, {0x20, 0x60, 0x20, 0x70});
    EXPECT_EQ(both.shiftRegister(), 0x03);
    EXPECT_EQ(both.latch(), 0x01);
}
} // namespace
