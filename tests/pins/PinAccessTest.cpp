// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/ConnectorPins.h"
#include "pins/PinAccess.h"
#include "tests/support/RecordingBus.h"
#include "tests/support/SimulatedPortTest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {
using Kind = RecordingBus::Access::Kind;
constexpr std::uint16_t Data = 0x378;
constexpr std::uint16_t Status = 0x379;
constexpr std::uint16_t Control = 0x37A;

// The output pins and the input pins, from the device side's table of the connector.
PinLevels PinsOf(PinDirection direction)
{
    // ORs one bit into the mask for each connector pin of the wanted direction, so the tests take
    // their pin sets from the table and not from a list of their own.
    PinLevels pins = 0;
    for (const ConnectorPin& pin : ConnectorPins) {
        if (pin.direction == direction)
            pins = LevelsWithPin(pins, pin.number, true);
    }
    return pins;
}

const PinLevels Outputs = PinsOf(PinDirection::ToDevice);
const PinLevels Inputs = PinsOf(PinDirection::FromDevice);

class PinAccessTest : public SimulatedPortTest {
protected:
    // The output levels on the connector as the device side sees the registers now.
    PinLevels OutputsOnConnector() const
    {
        // registerValue looks at the simulated registers behind the recorder, so calling this
        // between two checks adds no access to the recording. The mask drops the input pins, and
        // with them the effect of the fixed 0 passed as third argument.
        return ConnectorLevels(bus.registerValue(Data), bus.registerValue(Control), 0) & Outputs;
    }

    void Start(std::uint8_t data, std::uint8_t control)
    {
        // Written straight to the simulated bus and then cleared from the recording, so the
        // accesses a test counts afterwards are those of the call it makes.
        bus.out(Data, data);
        bus.out(Control, control);
        recording.clear();
    }
};

TEST_F(PinAccessTest, AnOutputIsSetByReadModifyWriteOfItsRegisterAndNoOtherPinMoves)
{
    // In the last two pairs control is the complement of data, so a byte read from the wrong
    // register cannot pass for the right one. The FF start is the one with bit 5 set, which shows
    // that it gets cleared.
    const struct {
        std::uint8_t data;
        std::uint8_t control;
    } starts[] = {{0x00, 0x00}, {0xFF, 0xFF}, {0xA5, 0x5A}, {0x3C, 0xC3}};
    for (const auto& start : starts) {
        for (const ConnectorPin& pin : ConnectorPins) {
            if (pin.direction != PinDirection::ToDevice)
                continue;
            for (const bool high : {false, true}) {
                SCOPED_TRACE(testing::Message() << "pin " << pin.number << (high ? " high" : " low") << " from "
                                                << int(start.data) << '/' << int(start.control));
                Start(start.data, start.control);
                const PinLevels before = OutputsOnConnector();
                SetPinLevel(pin.number, high);
                // The expected levels differ from those before in this one pin at most, so a
                // neighbour that moves, or an inverted control line taken the wrong way round,
                // fails here.
                EXPECT_EQ(OutputsOnConnector(), LevelsWithPin(before, pin.number, high) & Outputs);
                // Pins 2 to 9 are D0 to D7; the remaining outputs, 1, 14, 16 and 17, are bits of
                // the control register.
                const std::uint16_t address = pin.number >= 2 && pin.number <= 9 ? Data : Control;
                const std::uint8_t read = address == Data ? start.data : start.control;
                ASSERT_EQ(recording.accesses().size(), 2u);
                EXPECT_EQ(recording.accesses()[0], (RecordingBus::Access{Kind::In, address, read}));
                EXPECT_EQ(recording.accesses()[1].kind, Kind::Out);
                EXPECT_EQ(recording.accesses()[1].address, address);
                if (address == Control) { // bit 5 cleared, bits 4, 6 and 7 as read
                    // From a read of 0xFF the high half must come out as 0xD0, from 0x5A as 0x50.
                    // The low half holds the pins and is already covered by the comparison of
                    // levels.
                    EXPECT_EQ(recording.accesses()[1].value & 0xF0, read & 0xD0);
                }
            }
        }
    }
}

TEST_F(PinAccessTest, AllOutputsAreDrivenAtOnceKeepingTheControlBitsWithoutAPinButBit5)
{
    // Single control pins and the sets around pin 16 matter most: 1, 14 and 17 are inverted in the
    // register and 16 is not.
    const PinLevels cases[] = {0, Outputs, LevelsWithPin(0, 1, true), LevelsWithPin(0, 17, true),
                               Outputs & ~LevelsWithPin(0, 16, true), LevelsWithPin(LevelsWithPin(0, 2, true), 14, true)};
    for (const PinLevels levels : cases) {
        SCOPED_TRACE(levels);
        // Control starts with all bits set, so a bit without a pin that gets lost on the way shows
        // up.
        Start(0x5A, 0xFF);
        DriveOutputs(levels);
        EXPECT_EQ(OutputsOnConnector(), levels);
        // Data is written without a read, as all eight of its bits are pins; control has to be
        // read first to keep its upper bits. For levels 0 the control byte becomes 0xDB: bits 0, 1
        // and 3 set for low, bit 2 clear for low.
        ASSERT_EQ(recording.accesses().size(), 3u);
        EXPECT_EQ(recording.accesses()[0].address, Data);
        EXPECT_EQ(recording.accesses()[1], (RecordingBus::Access{Kind::In, Control, 0xFF}));
        EXPECT_EQ(recording.accesses()[2].address, Control);
        EXPECT_EQ(recording.accesses()[2].value & 0xF0, 0xD0);
    }
}

TEST_F(PinAccessTest, InputsAreReadFromOneReadOfTheStatusRegister)
{
    // The mapping of every combination is PortPinsTest's; here the reads.
    const PinLevels cases[] = {0, Inputs, LevelsWithPin(LevelsWithPin(0, 11, true), 15, true),
                               LevelsWithPin(0, 10, true)};
    for (const PinLevels levels : cases) {
        SCOPED_TRACE(levels);
        bus.scriptStatus({StatusRegisterFor(levels)});
        recording.clear();
        EXPECT_EQ(ReadInputLevels(), levels);
        // Compared before the loop below, whose single-pin reads would add accesses of their own.
        // One status byte for all five inputs means the levels belong to the same moment.
        EXPECT_EQ(recording.accesses(),
                  (std::vector<RecordingBus::Access>{{Kind::In, Status, StatusRegisterFor(levels)}}));
        for (const int input : {10, 11, 12, 13, 15})
            EXPECT_EQ(ReadPinLevel(input), PinLevel(levels, input)) << input;
    }
}

TEST_F(PinAccessTest, EachPinReadsItsLevelFromItsRegisterAndOnlyOutputsCanBeSet)
{
    Start(0x81, 0x05); // D0, D7 high; STROBE and INIT set: STROBE low, INIT high; AUTOFEED, SELECT IN high
    // Serves for the outputs alone, which do not depend on the status byte given here as 0.
    const PinLevels connector = ConnectorLevels(0x81, 0x05, 0);
    for (const ConnectorPin& pin : ConnectorPins) {
        if (pin.direction == PinDirection::ToDevice) {
            EXPECT_EQ(ReadPinLevel(pin.number), PinLevel(connector, pin.number)) << pin.number;
        }
    }
    recording.clear();
    EXPECT_FALSE(ReadPinLevel(18));
    // Inputs (10, 15), pins that carry no signal to set (18, 25) and numbers just outside the
    // 25-pin connector (0, 26) must all be refused before the port is touched, which the empty
    // recording shows.
    for (const int pin : {10, 15, 18, 25, 0, 26})
        EXPECT_ANY_THROW(SetPinLevel(pin, true)) << pin;
    EXPECT_TRUE(recording.accesses().empty());
    // Comes last because it reads the port itself; data and control still hold the bytes from
    // Start, so the refused calls changed nothing.
    EXPECT_EQ(ReadRegisters(), (RegisterBytes{0x81, 0x00, 0x05}));
}
} // namespace
