// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/PinAccess.h"

#include "hardware/PortIo.h"
#include "hardware/PortRegisters.h"
#include "hardware/PortSet.h"

#include <stdexcept>
#include <string>

namespace {
// Turns pins and levels into reads and writes of the port's registers. A pin's line gives its
// register's offset from the data port and its place in the byte. Nothing is remembered between
// calls: addresses come from PortSet each time, and levels from the registers. Control bytes pass
// through Forward() before they are written.
std::uint16_t RegisterAddress(std::uint16_t offset)
{
    return static_cast<std::uint16_t>(PortSet.DataPort + offset);
}

// The register byte at offset (data or control) with the output pins on it at their
// levels.
std::uint8_t WithOutputLevels(std::uint8_t byte, std::uint16_t offset, PortLevels levels)
{
    for (const PortPin& pin : PortPins()) {
        // A ground pin has no line, so the role is tested before the line is followed.
        const auto line = LineOfPin(pin.number);
        if (pin.role == PinRole::Output && line->offset == offset)
            byte = WithLevelOnLine(byte, *line, LevelOfPin(levels, pin.number));
    }
    return byte;
}

// A control byte as the pins' writes send it: never with bit 5.
std::uint8_t Forward(std::uint16_t offset, std::uint8_t byte)
{
    // Only a control byte is masked; in a data byte the same bit belongs to a data line and must
    // pass.
    return offset == ControlOffset ? static_cast<std::uint8_t>(byte & ~ControlBit::DataReverse) : byte;
}
} // namespace

RegisterBytes ReadRegisters()
{
    const std::uint8_t data = PortIn(PortSet.DataPort);
    const std::uint8_t status = PortIn(PortSet.StatusPort);
    const std::uint8_t control = PortIn(PortSet.ControlPort);
    return {data, status, control};
}

PortLevels ReadInputLevels()
{
    // The zeros stand in for registers that are not read; the mask drops the levels they would
    // give other pins.
    return LevelsOfRegisters({0, PortIn(PortSet.StatusPort), 0}) & PinsWithRole(PinRole::Input);
}

void SetPinLevel(int pin, bool high)
{
    // This also protects the dereference below, as a ground pin has no line.
    if (PortPinNumbered(pin).role != PinRole::Output)
        throw std::invalid_argument("pin " + std::to_string(pin) + " is no output");
    const PinLine line = *LineOfPin(pin);
    const std::uint16_t address = RegisterAddress(line.offset);
    PortOut(address, Forward(line.offset, WithLevelOnLine(PortIn(address), line, high)));
}

void DriveOutputs(PortLevels levels)
{
    // The data byte can start from 0, as all its bits are output pins; the control byte starts
    // from the register to keep its other bits.
    PortOut(PortSet.DataPort, WithOutputLevels(0, DataOffset, levels));
    const std::uint8_t control = PortIn(PortSet.ControlPort);
    PortOut(PortSet.ControlPort, Forward(ControlOffset, WithOutputLevels(control, ControlOffset, levels)));
}

bool ReadPinLevel(int pin)
{
    const auto line = LineOfPin(pin);
    if (!line)
        return false;
    return LevelOnLine(PortIn(RegisterAddress(line->offset)), *line);
}
