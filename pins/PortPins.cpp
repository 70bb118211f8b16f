// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/PortPins.h"

#include "hardware/PortRegisters.h"

#include <stdexcept>
#include <string>

namespace {
// Maps register bytes to connector pin levels and back. SignalLines ties each signal pin to a
// register offset, a mask and an inversion flag; LineOfPin looks a pin up there, and LevelOnLine
// and WithLevelOnLine apply the flag when reading or changing a byte. LevelsOfRegisters joins
// these steps into one word of levels. Both tables are indexed by pin number minus one, so their
// order must follow the connector.
constexpr PinLine DataLine(std::uint8_t mask)
{
    return {DataOffset, mask, false};
}

constexpr PinLine StatusLine(std::uint8_t mask, bool inverted = false)
{
    return {StatusOffset, mask, inverted};
}

constexpr PinLine ControlLine(std::uint8_t mask, bool inverted)
{
    return {ControlOffset, mask, inverted};
}

// The signal pins 1 to 17 on their register bits, as the PC port presents them.
constexpr std::array<PinLine, 17> SignalLines{{
    ControlLine(ControlBit::Strobe, true),
    DataLine(DataBit::D0),
    DataLine(DataBit::D1),
    DataLine(DataBit::D2),
    DataLine(DataBit::D3),
    DataLine(DataBit::D4),
    DataLine(DataBit::D5),
    DataLine(DataBit::D6),
    DataLine(DataBit::D7),
    StatusLine(StatusBit::Ack),
    StatusLine(StatusBit::Busy, true),
    StatusLine(StatusBit::PaperEnd),
    StatusLine(StatusBit::Select),
    ControlLine(ControlBit::AutoFeed, true),
    StatusLine(StatusBit::Error),
    ControlLine(ControlBit::Init, false),
    ControlLine(ControlBit::SelectIn, true),
}};

std::uint8_t RegisterAt(const RegisterBytes& bytes, std::uint16_t offset)
{
    switch (offset) {
    case DataOffset:
        return bytes.data;
    case StatusOffset:
        return bytes.status;
    // The lines built above use three offsets only, so what is left here is the control register.
    default:
        return bytes.control;
    }
}
} // namespace

const std::array<PortPin, PortPinCount>& PortPins()
{
    using enum PinRole;
    static constexpr std::array<PortPin, PortPinCount> pins{{
        {1, "STROBE", Output},    {2, "D0", Output},      {3, "D1", Output},        {4, "D2", Output},
        {5, "D3", Output},        {6, "D4", Output},      {7, "D5", Output},        {8, "D6", Output},
        {9, "D7", Output},        {10, "ACK", Input},     {11, "BUSY", Input},      {12, "PAPER END", Input},
        {13, "SELECT", Input},    {14, "AUTOFEED", Output}, {15, "ERROR", Input},   {16, "INIT", Output},
        {17, "SELECT IN", Output}, {18, "GND", Ground},   {19, "GND", Ground},      {20, "GND", Ground},
        {21, "GND", Ground},      {22, "GND", Ground},    {23, "GND", Ground},      {24, "GND", Ground},
        {25, "GND", Ground},
    }};
    return pins;
}

const PortPin& PortPinNumbered(int number)
{
    if (number < 1 || number > PortPinCount)
        throw std::out_of_range("no pin " + std::to_string(number) + " on the connector");
    return PortPins()[static_cast<std::size_t>(number - 1)];
}

std::string_view RoleName(PinRole role)
{
    switch (role) {
    case PinRole::Output:
        return "out";
    case PinRole::Input:
        return "in";
    case PinRole::Ground:
        break;
    }
    return "ground";
}

std::optional<PinLine> LineOfPin(int number)
{
    // PortPinNumbered throws for a bad number before anything is indexed. Grounds, pins 18 to 25,
    // must return here because SignalLines ends at pin 17.
    if (PortPinNumbered(number).role == PinRole::Ground)
        return std::nullopt;
    return SignalLines[static_cast<std::size_t>(number - 1)];
}

bool LevelOnLine(std::uint8_t byte, const PinLine& line)
{
    // The inequality acts as an exclusive or: a set bit on an inverted line gives true != true, a
    // low pin.
    return ((byte & line.mask) != 0) != line.inverted;
}

std::uint8_t WithLevelOnLine(std::uint8_t byte, const PinLine& line, bool high)
{
    // Inverse of LevelOnLine: high on an inverted line clears the bit. The byte's other bits are
    // kept.
    return static_cast<std::uint8_t>(high != line.inverted ? byte | line.mask : byte & ~line.mask);
}

bool LevelOfPin(PortLevels levels, int pin)
{
    // Pin 11 is read from bit 10. The number is not checked here, and a pin below 1 would make the
    // shift count negative.
    return (levels >> (pin - 1)) & 1U;
}

PortLevels WithPinLevel(PortLevels levels, int pin, bool high)
{
    const PortLevels bit = PortLevels{1} << (pin - 1);
    return high ? levels | bit : levels & ~bit;
}

PortLevels PinsWithRole(PinRole role)
{
    PortLevels levels = 0;
    // For Input, pins 10 to 13 and 15 set bits 9 to 12 and 14, which gives 0x5E00.
    for (const PortPin& pin : PortPins()) {
        if (pin.role == role)
            levels = WithPinLevel(levels, pin.number, true);
    }
    return levels;
}

PortLevels LevelsOfRegisters(const RegisterBytes& bytes)
{
    PortLevels levels = 0;
    for (const PortPin& pin : PortPins()) {
        // Grounds have no line, so their bits stay 0 from the start value.
        if (const auto line = LineOfPin(pin.number))
            levels = WithPinLevel(levels, pin.number, LevelOnLine(RegisterAt(bytes, line->offset), *line));
    }
    return levels;
}
