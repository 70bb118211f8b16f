// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/PortSet.h"
#include "hardware/PortTable.h"
#include "hardware/ShiftChains.h"
#include "tests/support/RecordingBus.h"
#include "tests/support/SimulatedPortTest.h"
#include "tests/support/TransferLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Kind = RecordingBus::Access::Kind;
using ::testing::ElementsAreArray;

// Masks of one chain's four lines within the data register. Both chains share that register: the
// upper one's masks together give 0xF0, the lower one's 0x0F, so they do not overlap.
struct Lines {
    std::uint8_t bit;
    std::uint8_t clock;
    std::uint8_t store;
    std::uint8_t final;
    std::uint8_t all() const { return bit | clock | store | final; }
};

constexpr Lines UpperChain{0x20, 0x40, 0x10, 0x80};
constexpr Lines LowerChain{0x02, 0x04, 0x01, 0x08};

// The record of a shift, step by step as the chain protocol describes it, with the
// data register tracked so that each line change is its read and its write.
class ExpectedShift {
public:
    // The data given here must be what the register holds before the first line change, as it
    // becomes the value of the first expected read.
    ExpectedShift(std::uint16_t dataPort, std::uint8_t data) : port(dataPort), data(data) {}

    ExpectedShift& set(std::uint8_t mask) { return change(static_cast<std::uint8_t>(data | mask)); }
    ExpectedShift& clear(std::uint8_t mask) { return change(static_cast<std::uint8_t>(data & ~mask)); }
    ExpectedShift& shortDelay()
    {
        log.shortDelay();
        return *this;
    }
    ExpectedShift& longDelay()
    {
        log.longDelay();
        return *this;
    }
    ExpectedLog log;

private:
    // Logs the read of the old value and the write of the new one even if the two are equal:
    // clearing a bit line that is already low still costs a read and a write. The new value is
    // kept as what the next read must return.
    ExpectedShift& change(std::uint8_t next)
    {
        log.in(port, data).out(port, next);
        data = next;
        return *this;
    }
    std::uint16_t port;
    std::uint8_t data;
};

// A whole shift of the bits given as "0"/"1" in the order they go out.
ExpectedLog ExpectedShiftLog(std::uint16_t dataPort, const Lines& lines, const std::string& bitsInOrder)
{
    ExpectedShift shift(dataPort, 0x00);
    // Logged directly, not through change(), because the opening write of 0x00 has no read before
    // it.
    shift.log.out(dataPort, 0x00);
    for (const char bit : bitsInOrder) {
        if (bit == '1')
            shift.set(lines.bit);
        else
            shift.clear(lines.bit);
        // The bit line is set before the clock rises and stays put until the clock has fallen
        // again, with a short delay after each of the three changes.
        shift.shortDelay().set(lines.clock).shortDelay().clear(lines.clock).shortDelay();
    }
    // The store line is pulsed once after all the bits, held by the one long delay. The final line
    // rises last and is left high.
    shift.set(lines.store).longDelay().clear(lines.store).shortDelay().set(lines.final);
    return shift.log;
}

using ShiftChainsTest = SimulatedPortTest;

// dataAfter is the final line plus the bit line if the last bit sent was 1: for the upper chain
// 0x80 | 0x20 = 0xA0 after 0x55, but 0x80 after 0xAA.
struct SendCase {
    const char* name;
    void (*send)(std::uint8_t);
    std::uint8_t value;
    Lines lines;
    const char* bitsInOrder;
    std::uint8_t dataAfter;
};

const SendCase Sends[] = {
    {"SendHighChain(0x55)", SendHighChain, 0x55, UpperChain, "01010101", 0xA0},
    {"SendHighChain(0xAA)", SendHighChain, 0xAA, UpperChain, "10101010", 0x80},
    {"SendLowChain(0x55)", SendLowChain, 0x55, LowerChain, "01010101", 0x0A},
    {"SendLowChain(0xAA)", SendLowChain, 0xAA, LowerChain, "10101010", 0x08},
    {"SendHighChain(0x01)", SendHighChain, 0x01, UpperChain, "00000001", 0xA0},
    {"SendLowChain(0x80)", SendLowChain, 0x80, LowerChain, "10000000", 0x08},
};

TEST_F(ShiftChainsTest, ASendClearsTheDataLinesThenShiftsMostSignificantBitFirstWithItsDelays)
{
    // Two rows with different bases show that the sends follow the selected port set and not one
    // fixed address.
    for (const int row : {1, 3}) {
        SetPortSet(TableRow(row).base);
        for (const auto& c : Sends) {
            SCOPED_TRACE(std::string(c.name) + " on row " + std::to_string(row));
            // All lines start high, so a send that left out its opening 0x00 would show at once:
            // its first read would give 0xFF where 0x00 is expected.
            bus.out(PortSet.DataPort, 0xFF);
            recording.clear();
            const TransferLog log(recording);
            c.send(c.value);
            EXPECT_THAT(log.entries(),
                        ElementsAreArray(ExpectedShiftLog(PortSet.DataPort, c.lines, c.bitsInOrder).entries()));
            EXPECT_EQ(bus.registerValue(PortSet.DataPort), c.dataAfter);
        }
    }
}

// A shift-out takes no argument; the test passes the byte through the global that chainValue
// points to.
struct ShiftOutCase {
    const char* name;
    void (*shiftOut)();
    std::uint8_t* chainValue;
    Lines lines;
};

const ShiftOutCase ShiftOuts[] = {{"ShiftOutHigh", ShiftOutHigh, &HighChainValue, UpperChain},
                                  {"ShiftOutLow", ShiftOutLow, &LowChainValue, LowerChain}};

// The bit line's level at every rise of the clock line, read off the recorded writes.
std::string BitsAtClockRises(const std::vector<RecordingBus::Access>& accesses, const Lines& lines)
{
    std::string bits;
    // Starts at 0, so the clock line must be low before the first recorded write, or a rise would
    // be counted that never happened. Reads are skipped, as only writes move the lines.
    std::uint8_t previous = 0;
    for (const auto& access : accesses) {
        if (access.kind != Kind::Out)
            continue;
        if ((access.value & lines.clock) && !(previous & lines.clock))
            bits += (access.value & lines.bit) ? '1' : '0';
        previous = access.value;
    }
    return bits;
}

TEST_F(ShiftChainsTest, AShiftOutSendsItsChainValueAndChangesOnlyOneOfItsOwnLinesAtATime)
{
    const struct {
        std::uint8_t value;
        const char* bits;
    } values[] = {{0x00, "00000000"}, {0xFF, "11111111"}, {0x96, "10010110"}, {0x3C, "00111100"}};
    for (const auto& c : ShiftOuts) {
        for (const auto& [value, bits] : values) {
            SCOPED_TRACE(std::string(c.name) + " of " + bits);
            // The other chain's lines stand high and must stay so.
            const auto otherLines = static_cast<std::uint8_t>(~c.lines.all());
            bus.out(PortSet.DataPort, otherLines);
            recording.clear();
            *c.chainValue = value;
            c.shiftOut();
            const auto& accesses = recording.accesses();
            // Eight bits at three changes each, then store up, store down and final up make 27
            // changes, each a read and a write. The assertion also keeps the loop below, which
            // takes accesses in pairs, within the list.
            ASSERT_EQ(accesses.size(), 27u * 2u);
            for (std::size_t i = 0; i < accesses.size(); i += 2) {
                ASSERT_EQ(accesses[i].kind, Kind::In);
                ASSERT_EQ(accesses[i + 1].kind, Kind::Out);
                const auto changed = static_cast<std::uint8_t>(accesses[i].value ^ accesses[i + 1].value);
                // Clearing an already low bit line changes nothing; anything else is one own line.
                EXPECT_EQ(changed & ~c.lines.all(), 0) << "write " << i / 2;
                EXPECT_LE(__builtin_popcount(changed), 1) << "write " << i / 2;
            }
            EXPECT_EQ(BitsAtClockRises(accesses, c.lines), bits);
            // The bit line keeps the level of the last bit sent, bit 0 of the value. On the upper
            // chain 0x96 ends at 0x0F | 0x80 = 0x8F, and 0xFF at 0xAF.
            const auto lastBit = (value & 0x01) ? c.lines.bit : 0;
            EXPECT_EQ(bus.registerValue(PortSet.DataPort), otherLines | c.lines.final | lastBit);
        }
    }
}

TEST_F(ShiftChainsTest, EachSendKeepsItsValueAndClearsTheOtherChainsFinalLine)
{
    // Both values are globals that earlier tests may have changed; without this the check for 0x00
    // after the first send would depend on the order of the tests.
    HighChainValue = 0;
    LowChainValue = 0;
    SendHighChain(0x55);
    EXPECT_EQ(HighChainValue, 0x55);
    EXPECT_EQ(LowChainValue, 0x00);
    // The last bit of 0x3C is 0, so the lower bit line ends low and adds nothing to the register
    // value checked below.
    SendLowChain(0x3C);
    EXPECT_EQ(HighChainValue, 0x55);
    EXPECT_EQ(LowChainValue, 0x3C);
    // Only the lower chain's final line is high: the upper one fell with the 0x00 first.
    EXPECT_EQ(bus.registerValue(PortSet.DataPort), 0x08);
}
} // namespace
