// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The 17 signal pins of the parallel port's 25-pin connector (pins 18 to 25 are
// ground) and how their levels follow from the port's registers and from what the
// device drives.
enum class PinDirection { ToDevice, FromDevice };

struct ConnectorPin {
    int number;
    const char* name;
    PinDirection direction;
};

inline constexpr std::array<ConnectorPin, 17> ConnectorPins{{
    {1, "STROBE", PinDirection::ToDevice},
    {2, "D0", PinDirection::ToDevice},
    {3, "D1", PinDirection::ToDevice},
    {4, "D2", PinDirection::ToDevice},
    {5, "D3", PinDirection::ToDevice},
    {6, "D4", PinDirection::ToDevice},
    {7, "D5", PinDirection::ToDevice},
    {8, "D6", PinDirection::ToDevice},
    {9, "D7", PinDirection::ToDevice},
    {10, "ACK", PinDirection::FromDevice},
    {11, "BUSY", PinDirection::FromDevice},
    {12, "PAPER END", PinDirection::FromDevice},
    {13, "SELECT", PinDirection::FromDevice},
    {14, "AUTOFEED", PinDirection::ToDevice},
    {15, "ERROR", PinDirection::FromDevice},
    {16, "INIT", PinDirection::ToDevice},
    {17, "SELECT IN", PinDirection::ToDevice},
}};

// The levels of pins 1 to 17: bit n - 1 is the level of pin n (1 = high).
using PinLevels = std::uint32_t;

// Every pin high: nothing connected pulls an input low.
inline constexpr PinLevels AllPinsHigh = ~PinLevels{0};

bool PinLevel(PinLevels levels, int pin);
// The levels with the pin's set or cleared.
PinLevels LevelsWithPin(PinLevels levels, int pin, bool high);

// The byte on the data pins: pin 2 (D0) as bit 0 to pin 9 (D7) as bit 7.
std::uint8_t DataLines(PinLevels levels);

// "pin02_D0": the pin's number and line, as a signal name without blanks.
std::string PinSignalName(const ConnectorPin& pin);

// The levels on the connector: data lines as the data register holds them, the
// four control outputs as the control register gives them (STROBE, AUTOFEED and
// SELECT IN inverted, INIT not), and on pins 13, 12, 11, 10 the four bits 3 to 0 of
// the nibble the device presents. The device keeps ERROR (pin 15) high: no error.
PinLevels ConnectorLevels(std::uint8_t data, std::uint8_t control, std::uint8_t presentedNibble);

// What the status register reads with these levels on the input pins: SELECT,
// PAPER END and ACK as their pins, BUSY the complement of its pin, ERROR as its pin,
// and the three bits without a pin (0 to 2) read 1. This mapping of pins to status
// bits is the simulator's own, written from the connector's side and kept apart on
// purpose from the program's reading of the status lines (ReadStatusByte): it is the
// independent model that the tests of that reading run against.
std::uint8_t StatusRegisterFor(PinLevels levels);
