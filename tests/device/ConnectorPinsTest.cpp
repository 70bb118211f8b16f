// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/ConnectorPins.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// Checks how register bytes map to the levels of the connector's pins and back. HighPins turns a
// set of levels into a list of pin numbers, so a row can state the expected result as text and a
// failure shows which pins differ. The numbers come in the order of ConnectorPins, which the
// expected strings rely on.
std::string HighPins(PinLevels levels)
{
    std::string pins;
    for (const ConnectorPin& pin : ConnectorPins)
        if (PinLevel(levels, pin.number))
            pins += (pins.empty() ? "" : " ") + std::to_string(pin.number);
    return pins;
}

TEST(ConnectorPinsTest, LevelsFollowTheRegistersAndThePresentedNibble)
{
    struct Case {
        std::uint8_t data;
        std::uint8_t control;
        std::uint8_t nibble;
        const char* highPins;
    };
    // STROBE (1), AUTOFEED (14) and SELECT IN (17) are inverted, INIT (16) is not;
    // ERROR (15) stays high.
    const Case cases[] = {
        {0x00, 0x00, 0x0, "1 14 15 17"},
        {0x00, 0xFF, 0x0, "15 16"},
        {0x01, 0x0B, 0x0, "2 15"},
        {0x80, 0x0A, 0x0, "1 9 15"},
        {0xF0, 0x04, 0x0, "1 6 7 8 9 14 15 16 17"},
        {0x00, 0xFF, 0x8, "13 15 16"},
        {0x00, 0xFF, 0x4, "12 15 16"},
        {0x00, 0xFF, 0x2, "11 15 16"},
        {0x00, 0xFF, 0x1, "10 15 16"},
    };
    for (const Case& c : cases) {
        // The casts to int make the bytes print as numbers; a std::uint8_t would go to the stream
        // as a character.
        SCOPED_TRACE(testing::Message() << std::hex << int(c.data) << ' ' << int(c.control) << ' ' << int(c.nibble));
        EXPECT_EQ(HighPins(ConnectorLevels(c.data, c.control, c.nibble)), c.highPins);
        // The data byte must come back whole whatever the control byte and the nibble are.
        EXPECT_EQ(DataLines(ConnectorLevels(c.data, c.control, c.nibble)), c.data);
    }
}

TEST(ConnectorPinsTest, StatusRegisterReadsTheInputPinsWithBusyInverted)
{
    struct Case {
        std::uint8_t nibble; // on pins 13, 12, 11, 10
        std::uint8_t status;
    };
    // ERROR high gives bit 3; bits 0 to 2 have no pin and read 1.
    const Case cases[] = {
        {0x0, 0x8F}, {0xF, 0x7F}, {0x8, 0x9F}, {0x4, 0xAF}, {0x2, 0x0F}, {0x1, 0xCF}, {0xA, 0x1F}, {0x5, 0xEF},
    };
    // Nibble 0xA puts pins 13 and 11 high: bit 4 reads 1, bit 7 reads 0 because BUSY is inverted,
    // and with the low 0x0F that gives 0x1F.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.nibble));
        EXPECT_EQ(StatusRegisterFor(ConnectorLevels(0, 0, c.nibble)), c.status);
    }
}

TEST(ConnectorPinsTest, SignalNamesCarryPinAndLineWithoutBlanks)
{
    EXPECT_EQ(PinSignalName(ConnectorPins[0]), "pin01_STROBE");
    EXPECT_EQ(PinSignalName(ConnectorPins[1]), "pin02_D0");
    EXPECT_EQ(PinSignalName(ConnectorPins[11]), "pin12_PAPER_END");
    EXPECT_EQ(PinSignalName(ConnectorPins[16]), "pin17_SELECT_IN");
    // A set drops duplicates, so equal sizes prove that no two pins share a name.
    std::set<std::string> names;
    for (const ConnectorPin& pin : ConnectorPins)
        names.insert(PinSignalName(pin));
    EXPECT_EQ(names.size(), ConnectorPins.size());
}
} // namespace
