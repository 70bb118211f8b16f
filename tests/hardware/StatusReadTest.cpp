// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/PortSet.h"
#include "hardware/PortTable.h"
#include "hardware/StatusRead.h"
#include "tests/support/SimulatedPortTest.h"
#include "tests/support/TransferLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {
using ::testing::ElementsAreArray;

// Puts two scripted bytes on the status lines, calls ReadStatusByte and checks either the byte it
// returns, the order of its port accesses and delays, or what it leaves in the control register.
// The first status byte supplies the upper half of the result, the second the lower half.
class StatusReadTest : public SimulatedPortTest {
protected:
    // The byte read while the status lines show the two bytes in turn.
    std::uint8_t ReadWithStatus(std::uint8_t upperHalf, std::uint8_t lowerHalf)
    {
        bus.scriptStatus({upperHalf, lowerHalf});
        // Cleared so that what came before the read is not part of the log.
        recording.clear();
        const TransferLog fastCount(recording);
        return ReadStatusByte();
    }
};

TEST_F(StatusReadTest, RaisesInitReadsLowersInitReadsAgainWithLongDelaysBetween)
{
    // Two rows with their own bases: the accesses must go where the current port set points, not
    // to a fixed address.
    for (const int row : {1, 4}) {
        SCOPED_TRACE(row);
        SetPortSet(TableRow(row).base);
        const auto control = PortSet.ControlPort;
        const auto status = PortSet.StatusPort;
        // Bits 4 to 7 are set beforehand so that the log shows the step at which they are cleared.
        bus.out(control, 0xF1);
        bus.scriptStatus({0x10, 0x80});
        recording.clear();
        const TransferLog log(recording);
        // 0x10 has SELECT set and bit 7 clear, which is BUSY high at the pin: 1010. 0x80 has all
        // four pins low: 0000. Together A0.
        EXPECT_EQ(ReadStatusByte(), 0xA0);
        // INIT is control bit 2: F1 | 04 = F5 raises it. The second write starts from a fresh
        // read, F5 & 0B = 01, so bits 0, 1 and 3 survive while INIT and bits 4 to 7 go low.
        const auto expected = ExpectedLog()
                                  .in(control, 0xF1)
                                  .out(control, 0xF5)
                                  .longDelay()
                                  .in(status, 0x10)
                                  .longDelay()
                                  .in(control, 0xF5)
                                  .out(control, 0x01)
                                  .longDelay()
                                  .in(status, 0x80)
                                  .longDelay()
                                  .longDelay();
        EXPECT_THAT(log.entries(), ElementsAreArray(expected.entries()));
    }
}

TEST_F(StatusReadTest, AssemblesTheByteFromSelectPaperEndBusyPinAndAckUpperHalfFirst)
{
    // Within each half SELECT weighs 8, PAPER END 4, BUSY 2 and ACK 1. BUSY is inverted in the
    // register, so 0x80 stands for all pins low and 0x00 for BUSY high.
    const struct {
        std::uint8_t upperHalf;
        std::uint8_t lowerHalf;
        std::uint8_t result;
    } cases[] = {
        {0x78, 0x78, 0xFF}, // SELECT, PAPER END and ACK high, BUSY pin high
        {0x80, 0x80, 0x00}, // all four pins low
        {0x10, 0x80, 0xA0}, // SELECT and BUSY pin high at the first read only
        {0x80, 0x10, 0x0A}, // the same at the second read only
        {0x90, 0x90, 0x88}, // SELECT alone
        {0xA0, 0xA0, 0x44}, // PAPER END alone
        {0x00, 0x00, 0x22}, // BUSY pin alone (register bit low)
        {0xC0, 0xC0, 0x11}, // ACK alone
    };
    for (const auto& [upperHalf, lowerHalf, result] : cases) {
        SCOPED_TRACE(std::to_string(upperHalf) + "/" + std::to_string(lowerHalf));
        EXPECT_EQ(ReadWithStatus(upperHalf, lowerHalf), result);
    }
}

TEST_F(StatusReadTest, StatusBitsZeroToThreeNeverChangeTheResult)
{
    // The counter is wider than a byte, as a byte would never reach 256. The second half runs the
    // other way, so the halves differ: 3C goes with C3, and both that pair and 30 with C0 must
    // give E1.
    for (unsigned status = 0; status < 256; ++status) {
        SCOPED_TRACE(status);
        const auto upperHalf = static_cast<std::uint8_t>(status);
        const auto lowerHalf = static_cast<std::uint8_t>(255 - status);
        const std::uint8_t withoutLowBits = ReadWithStatus(upperHalf & 0xF0, lowerHalf & 0xF0);
        EXPECT_EQ(ReadWithStatus(upperHalf, lowerHalf), withoutLowBits);
    }
}

TEST_F(StatusReadTest, LeavesInitLowAndControlBitsFourToSevenCleared)
{
    // Each after is before & 0B: 5E is 0101 1110 and leaves 0000 1010, which is 0A.
    const struct {
        std::uint8_t before;
        std::uint8_t after;
    } cases[] = {{0xFF, 0x0B}, {0x00, 0x00}, {0x0A, 0x0A}, {0x5E, 0x0A}, {0xF1, 0x01}};
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        bus.out(PortSet.ControlPort, before);
        ReadWithStatus(0x78, 0x78);
        EXPECT_EQ(bus.registerValue(PortSet.ControlPort), after);
    }
}
} // namespace
