// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/ConnectorPins.h"
#include "pins/PortPins.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
// The pins that the mask holds, on the program's side and on the device's side
// alike: bit n - 1 stands for pin n on both.
constexpr std::uint32_t SignalPins = (1U << 17) - 1;

std::uint32_t Mask(PinRole role)
{
    return PinsWithRole(role);
}

TEST(PortPinsTest, NameEverySignalPinAsTheConnectorDoesAndGroundTheRest)
{
    for (const ConnectorPin& device : ConnectorPins) {
        SCOPED_TRACE(device.number);
        const PortPin& pin = PortPinNumbered(device.number);
        EXPECT_EQ(pin.name, device.name);
        EXPECT_EQ(pin.role, device.direction == PinDirection::ToDevice ? PinRole::Output : PinRole::Input);
    }
    for (int number = 18; number <= 25; ++number) {
        EXPECT_EQ(PortPinNumbered(number).role, PinRole::Ground) << number;
        EXPECT_FALSE(LineOfPin(number)) << number;
    }
    EXPECT_EQ(PinsWithRole(PinRole::Output) | PinsWithRole(PinRole::Input), SignalPins);
    for (const int number : {0, 26, -1})
        EXPECT_THROW(PortPinNumbered(number), std::out_of_range) << number;
}

TEST(PortPinsTest, OutputLevelsFromTheRegistersAreTheLevelsOnTheConnector)
{
    // Every data byte with every control byte: STROBE, AUTOFEED and SELECT IN turned
    // round, INIT not, bits 4 to 7 on no pin.
    for (int data = 0; data < 256; ++data) {
        for (int control = 0; control < 256; ++control) {
            const auto d = static_cast<std::uint8_t>(data);
            const auto c = static_cast<std::uint8_t>(control);
            const PortLevels program = LevelsOfRegisters({d, 0x00, c}) & Mask(PinRole::Output);
            ASSERT_EQ(program, ConnectorLevels(d, c, 0) & Mask(PinRole::Output)) << data << ' ' << control;
        }
    }
}

TEST(PortPinsTest, InputLevelsFromTheStatusRegisterAreTheLevelsOnTheConnector)
{
    // Every combination of the five inputs, made into a status byte by the device's
    // side (BUSY turned round there) and read back by the program's.
    const int inputs[] = {10, 11, 12, 13, 15};
    for (int combination = 0; combination < 32; ++combination) {
        PinLevels device = 0;
        for (int bit = 0; bit < 5; ++bit)
            device = LevelsWithPin(device, inputs[bit], combination & (1 << bit));
        const PortLevels program = LevelsOfRegisters({0x00, StatusRegisterFor(device), 0x00});
        EXPECT_EQ(program & Mask(PinRole::Input), device) << combination;
        EXPECT_EQ(program & Mask(PinRole::Ground), 0u);
    }
}
} // namespace
